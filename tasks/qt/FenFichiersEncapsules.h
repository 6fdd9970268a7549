#pragma once
// Editor of the embedded files task (kind 44): the record's file field group, the search key
// passed from the screen, the access condition, the display, the drive-office options with the
// plug-in run on return, and the thumbnail refreshed after an image is edited.
#include <array>

#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TGroupeRadio;
class TPluginExecute;

class TFenFichiersEncapsules : public TFenLienBase {
    Q_OBJECT
public:
    // The current block is not used.
    TFenFichiersEncapsules(QWidget* proprietaire, TtplBlocQRB* blocCourant, const std::string* cle,
                           std::string* recepteur);

    // Contenu, Nom, Taille, Type, Date (the order of RoleChampFichier).
    using ListesChamps = std::array<QComboBox*, 5>;

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void CreeControles();
    void Charge(const TParamFichiersEncapsules& p);
    void RemplitChampsTable();
    void AppliqueAffichage();

    std::string autorise_;
    QComboBox* cboTableBDD = nullptr;
    ListesChamps champs_{};
    ListesChamps vignette_{};
    QComboBox* cboCleRecherche = nullptr;
    TGroupeRadio* grpTypeAffichage = nullptr;
    QWidget* PanneauFenetre = nullptr;
    QLineEdit* edtLargeurFenetre = nullptr;
    QLineEdit* edtHauteurFenetre = nullptr;
    QWidget* PanneauConteneur = nullptr;
    QComboBox* cboIdConteneur = nullptr;
    QCheckBox* cacFichiersWord = nullptr;
    QCheckBox* cacCopieWordOk = nullptr;
    QCheckBox* cacPdfWordOk = nullptr;
    QCheckBox* cacMajFichierPdf = nullptr;
    TPluginExecute* plugin_ = nullptr;
    QCheckBox* cacFichiersImage = nullptr;
    QWidget* PanneauVignette = nullptr;
    QCheckBox* cacMajVignette = nullptr;
    QLineEdit* edtLargeurVignette = nullptr;
    QLineEdit* edtHauteurVignette = nullptr;
    QLabel* lblInfos = nullptr;
};
