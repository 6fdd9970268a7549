#pragma once
// Highlighting of the formula text in the formula editor's memo (Courier New): the styles of
// formula/TexteFormule.h with their colours and faces.
#include <Qsci/qscilexercustom.h>

class TLexerFormule : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit TLexerFormule(QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    // Styles the whole document (formulas are short, and a quote or a brace opened before `debut`
    // changes what follows).
    void styleText(int debut, int fin) override;
};
