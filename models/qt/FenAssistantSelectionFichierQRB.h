#pragma once
// "Assistant sélection d'une fichier QRB": a script step that picks a list or form QRB of the
// dossier ("/"-separated, relative to system\config) and reports the table of its standard form.
#include <string>

#include "models/qt/FenAssistantEtape.h"

class QComboBox;

class TFenAssistantSelectionFichierQRB : public TFenAssistantEtape {
    Q_OBJECT
public:
    // `fichier` in/out; `infos` may be null; `table` out, kept when the QRB has no standard form.
    TFenAssistantSelectionFichierQRB(QWidget* proprietaire, std::string& fichier, const std::string* infos,
                                     std::string& table);

protected:
    bool ValideOk() override { return Valide(false); }
    bool ValidePrecedent() override { return Valide(true); }

private:
    bool Valide(bool precedent);

    std::string& fichier_;
    std::string& table_;

    // The controls, each named after its field.
    QComboBox* cboFichierQrbSaisie = nullptr;
};
