#pragma once
// Editor of the XML generation task (kind 22): the template and generated-file names as
// formulas, and a local copy of the template edited in an XML editor with a popup of template
// tags and folder macros. The local copy is written on OK only when its text was changed, after
// the designer agreed to create or replace the file.
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QMenu;
class QsciScintilla;

class TFenGenereXml : public TFenLienBase {
    Q_OBJECT
public:
    TFenGenereXml(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    QsciScintilla* memoTemplateXml = nullptr;
    QMenu* PopupMenu = nullptr;

    void ChargeCopieLocale();
    void btnApercuXmlTemplateClick();
    void PopupItemClick(const QString& texte);
    bool EnregistreCopieLocale();

    TParamXml p_;
    QString texteLu_;        // the local copy as loaded, to tell whether it was edited
    bool utf8_ = true;       // the encoding the local copy was read in, and is written back in
};
