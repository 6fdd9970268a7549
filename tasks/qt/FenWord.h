#pragma once
// Editor of the Word document task (kind 34): where the model comes from and where the merged
// document goes (a folder or a file field), how it opens, the plug-in run on its return, the
// merge macros and the further fields of a created record.
#include <array>

#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTreeWidget;
class TGroupeRadio;
class TPluginExecute;

class TFenWord : public TFenLienBase {
    Q_OBJECT
public:
    // `blocCourant`: the screen block whose TableBDD feeds the current-record lists (may be null).
    TFenWord(QWidget* proprietaire, TtplBlocQRB* blocCourant, const std::string* cle, std::string* recepteur);

    // Contenu, Nom, Taille, Type, Date (the order of RoleChampFichier).
    using ListesChamps = std::array<QComboBox*, 5>;

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void CreeEntete();
    void CreeOngletDocuments(QWidget* onglet);
    void CreeOngletFusion(QWidget* onglet);
    void Charge(const TtplBlocQRB& bloc);
    void AppliqueAffichage();
    void cboTableDestinationChange();
    void cboTableEncapsuleModeleChange();
    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();
    void btnAjouterZoneMAJClick();
    void btnModifierZoneMAJClick();
    void btnSupprimerZoneMAJClick();
    bool Manque(const QComboBox* liste, std::string_view message) const;

    std::string modele_, final_, nomFichier_;
    std::string tablesEcran_;
    TGroupeRadio* grpTypeDocuments = nullptr;
    TGroupeRadio* grpOuvertureDocumentFusionne = nullptr;
    QCheckBox* cacCopieWordOk = nullptr;
    QCheckBox* cacPdfWordOk = nullptr;
    QCheckBox* cacNePasConserverWordFusionne = nullptr;
    QCheckBox* cacDesactiverBoutonEnregistrer = nullptr;
    TPluginExecute* plugin_ = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* PanneauRepertoireModele = nullptr;
    QWidget* PanneauEncapsuleModele = nullptr;
    QWidget* PanneauRepertoireFusionne = nullptr;
    QWidget* PanneauEncapsuleFusionne = nullptr;
    QWidget* PanneauMajFiche = nullptr;
    QWidget* PanneauCreationEnregistrement = nullptr;
    QWidget* PanneauAutresZones = nullptr;
    QComboBox* cboCheminBaseModele = nullptr;
    QComboBox* cboCheminBaseFinal = nullptr;
    QComboBox* cboTableEncapsuleModele = nullptr;
    QComboBox* cboFichierEncapsuleModele = nullptr;
    QComboBox* cboCleRechercheModele = nullptr;
    TGroupeRadio* grpTypeMiseAJourChampFichier = nullptr;
    ListesChamps champsFiche_{};
    QComboBox* cboTableDestination = nullptr;
    ListesChamps champsDestination_{};
    QTreeWidget* lstAutresZonesMAJ = nullptr;
    QTreeWidget* lstListeMacros = nullptr;
};
