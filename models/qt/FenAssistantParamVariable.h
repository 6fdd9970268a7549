#pragma once
// "Assistant paramètre variable": the entry of one value of a script, or of a picture of the
// dossier (its file name as the value, its full path apart). "Suivant" refuses an empty value
// ("Paramètre obligatoire"); "Précédent" accepts it. With the identifier option "1" the value
// comes back in upper case with every character outside ".", letters, digits, "_" and "-" as "_".
#include <functional>
#include <string>

#include "models/qt/FenAssistantEtape.h"

class QLineEdit;

class TFenAssistantParamVariable : public TFenAssistantEtape {
    Q_OBJECT
public:
    // `infos`, `identifiant`, `typeImage` may be null; `typeImage` "1" turns the picture mode on.
    TFenAssistantParamVariable(QWidget* proprietaire, std::string& valeur, const std::string* infos,
                               const std::string* identifiant, const std::string* typeImage, std::string& image);

    void btnImageAssocieeClick();

    // The picture chooser (the open-file dialog by default): the folder and proposed file in,
    // the chosen file out (empty: none).
    std::function<std::string(const std::string& dossier, const std::string& fichier)> ChoixFichier;

protected:
    bool ValideOk() override { return Valide(false); }
    bool ValidePrecedent() override { return Valide(true); }

private:
    bool Valide(bool precedent);
    void ChargeApercu();

    std::string& valeur_;
    std::string& image_;
    std::string travail_;   // working copy of the picture path
    bool modeImage_ = false;
    bool identifiant_ = false;

    // The controls, each named after its field.
    QLineEdit* edtParametre = nullptr;
    QLabel* apercuImage = nullptr;
    QPushButton* btnImageAssociee = nullptr;
};
