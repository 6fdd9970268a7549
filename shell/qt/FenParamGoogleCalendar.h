#pragma once
// Plain-text editor of one of the dossier's configuration files (Google calendar, Gmail,
// direct access): a maximised window with a highlighting memo, "OK" that writes the memo back
// over the file and "Annuler" (or Escape) that writes nothing.
#include <Qsci/qscilexercustom.h>

#include <string>

#include "platform/qt/DialogueBase.h"
#include "shell/EditeurFichiersConfig.h"

class QPushButton;
class QsciScintilla;

// Highlighting of the memo (shell::StylesFichierConfig).
class TLexerFichierConfig : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit TLexerFichierConfig(QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    // Styles the whole document: a comment opened before `debut` changes what follows.
    void styleText(int debut, int fin) override;
};

class TFenParamGoogleCalendar : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Loads the file into the memo; the caption is set when one is given. A file that cannot
    // be read leaves the memo empty and Charge() false.
    TFenParamGoogleCalendar(QWidget* proprietaire, const std::string* titre, std::string chemin);
    ~TFenParamGoogleCalendar() override;

    bool Charge() const { return charge_; }
    const std::string& Chemin() const { return chemin_; }

protected:
    // Writes the memo over the file; a write failure is shown and keeps the window open.
    bool ValideOk() override;

private:
    std::string chemin_;
    bool charge_ = false;
    bool utf8_ = false;   // the file held UTF-8 beyond ASCII and is saved as such; else 8-bit

    // The controls, each named after its field.
    QsciScintilla* memoTemplate = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

// Opening from the general settings: the file of the open dossier (or of `repDossier`) is
// created from its model in the program folder (or `repProgramme`) when missing, then edited
// modally. Nothing is shown, after an error message, when the file cannot be read.
void EditeFichierConfig(QWidget* proprietaire, shell::TFichierConfig fichier, std::string repDossier = {},
                        std::string repProgramme = {});
