#pragma once
// The small dialogs of the theme editors: the class given to every element under a heading and
// the source text of a style sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;
class QsciScintilla;
class TElementTheme;

// Class macro name and class name, handed back by OK (Cancel leaves both as they were). A space
// typed into the class name enters "_".
class TFenAssocierClasse : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssocierClasse(QWidget* proprietaire, std::string& macroClasse, std::string& nomClasse);

protected:
    bool ValideOk() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    std::string& macro_;
    std::string& nom_;

    // The controls, each named after its field.
    QLineEdit* edtNomClasse = nullptr;
    QLineEdit* edtNomMacro = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

// A style sheet's text (8-bit) in a CSS editor, handed back by OK with CR LF line ends. The
// cursor starts on the first line holding `recherche1`, else `recherche2`, else on line 1.
class TSourceCSS : public plat::TDialogueBase {
    Q_OBJECT
public:
    TSourceCSS(QWidget* proprietaire, std::string& texte, const std::string& recherche1 = {},
               const std::string& recherche2 = {});

protected:
    bool ValideOk() override;

private:
    std::string& texte_;

    // The controls, each named after its field.
    QsciScintilla* memo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
