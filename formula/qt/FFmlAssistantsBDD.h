#pragma once
// The wizards of #ChercheValeur[, #Comptage[ and #Total[ outside a cube: the data that the call
// works on is chosen by one of four target modes (a table or a join, the report being printed,
// a standard list, a multi-line form and one of its contexts); the fields, the criterion, the
// filter and the flags depend on the wizard and the mode.
#include <memory>
#include <string>
#include <vector>

#include "formula/AssistantsDonnees.h"
#include "formula/qt/FFmlAssistant.h"
#include "platform/TexteAnsi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TtplBlocQRB;

class TFenFmlDonneesBDD : public TFenFmlAssistant {
    Q_OBJECT
public:
    ~TFenFmlDonneesBDD() override;
    // The mode checked (1 to 4).
    int Mode() const;
    void AppliqueMode();
    void btnFiltreClick();
    void btnTablesCibleesClick();
    const std::string& Filtre() const { return filtre_; }
    // The opening editor's ASCII zones, handed on to the filter builder.
    void FixeZonesAscii(const TListeStrings* zones) { ZonesAscii = zones; }

protected:
    TFenFmlDonneesBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement, bool ecran,
                      AssistantDonnees genre);
    void Compose(TCompositionAppel& appel) override;

private:
    QComboBox* AjouteListe(const char* nom, plat::VueAnsi libelle, bool triee);
    void RemplitChamps();
    void RemplitContextes();
    const TtplBlocQRB* EtapeCible() const;
    void MontreLibelle(QWidget* w, bool visible);
    bool EditeFormule(std::string& texte, const TListeTabStrings* ecran, const TListeTabStrings* bdd, bool style);

    AssistantDonnees genre_;
    const TtplBlocQRB* traitement_;
    bool ecran_;
    bool construction_ = true;
    std::string filtre_;
    std::string tables_;
    std::string jointure_;
    int nombreContextes_ = 0;

protected:
    // The controls, each named after its field.
    QRadioButton* radTableDefinie;
    QRadioButton* radTablesEdition;
    QRadioButton* radTablesListe;
    QRadioButton* radFormulaireMultiLignes;
    QComboBox* cboTableCible = nullptr;       // lookup
    QPushButton* btnTablesCiblees = nullptr;  // count, total
    QLineEdit* edtTablesBDD = nullptr;        // count, total
    QComboBox* cboListesCible;
    QComboBox* cboFormulairesMultiCible;
    QComboBox* cboContexte;                   // cboContexteCible / cboContexteSousTotalise
    QComboBox* cboChampCible = nullptr;       // lookup, total
    QComboBox* cboChampRetour = nullptr;      // lookup
    QGroupBox* grpSens = nullptr;             // lookup
    QCheckBox* cacFormatSaisieOK = nullptr;   // lookup
    QCheckBox* cacCritere = nullptr;          // count, total
    QComboBox* cboCritere = nullptr;          // count, total
    QCheckBox* cacFiltreProprietaireOk = nullptr;
    QLabel* lblInfos;
    QPushButton* btnFiltre;
};

class TFenFmlChercheBDD : public TFenFmlDonneesBDD {
    Q_OBJECT
public:
    TFenFmlChercheBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement, bool ecran);
};

class TFenFmlComptageBDD : public TFenFmlDonneesBDD {
    Q_OBJECT
public:
    TFenFmlComptageBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement, bool ecran);
};

class TFenFmlTotalBDD : public TFenFmlDonneesBDD {
    Q_OBJECT
public:
    TFenFmlTotalBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement, bool ecran);
};
