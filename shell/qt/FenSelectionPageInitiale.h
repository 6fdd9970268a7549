#pragma once
// "Page initiale sélectionnée à la connexion": the ordered initial-page entries of
// [PANNEAUX_INITIAUX] of the dossier's system\config.conf, one edited at a time. "Ok" stores the
// entry being edited (refused: the dialog stays open) and writes the whole list; "Annuler" or
// Escape writes nothing.
#include <string>

#include "base/qt/VuesListes.h"
#include "dossier/PanneauxInitiaux.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TEditeurListe;
class TGestionnaireFenetrePerso;

class TFenSelectionPageInitiale : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Reads the section, fills the panel lists with the dossier's screen QRB files of each panel
    // type and shows the first entry. `cheminConfig` and `gestionnaire` default to the open
    // dossier's.
    explicit TFenSelectionPageInitiale(QWidget* proprietaire, std::string cheminConfig = std::string(),
                                       TGestionnaireFenetrePerso* gestionnaire = nullptr);
    ~TFenSelectionPageInitiale() override;

    const TListePagesInitialesConnexion& Pages() const { return pages_; }
    // Index of the entry being edited, -1 when none.
    int EntreeEditee() const { return edite_; }

protected:
    bool ValideOk() override;

private:
    void Construit();
    void RemplitPanneaux(TGestionnaireFenetrePerso* gestionnaire);
    // Stores the controls into the entry being edited; false (with its message) when the key
    // name or the central panel is empty.
    bool StockeEntree();
    void AfficheEntree(int indice);
    void VideControles();
    void SelectionneSansEvenement(int ligne);
    void lstMaterielsClick();
    void btnAjouterClick();
    void btnSupprimerClick();
    void Deplace(vues_listes::Sens sens);
    void edtNomCleChange();

    std::string cheminConfig_;
    TListePagesInitialesConnexion pages_;
    int edite_ = -1;
    int compteur_ = 0;
    bool selectionInterne_ = false;

    // The controls, each named after its field.
    TEditeurListe* editeur = nullptr;
    QTreeWidget* lstMateriels = nullptr;
    QWidget* pnlEntree = nullptr;   // editing controls, hidden while no entry is shown
    QLineEdit* edtNomCle = nullptr;
    QComboBox* cboTypeMateriel = nullptr;
    QLineEdit* edtGroupes = nullptr;
    QLineEdit* edtUsers = nullptr;
    QLineEdit* edtUserAgent = nullptr;
    QLineEdit* edtLargeurEcran = nullptr;
    QComboBox* cboPanneauCentral = nullptr;
    QComboBox* cboPanneauHaut = nullptr;
    QComboBox* cboPanneauGauche = nullptr;
    QComboBox* cboPanneauDroit = nullptr;
    QComboBox* cboPanneauBas = nullptr;
    QGroupBox* grpPageChargee = nullptr;
    QRadioButton* rbDernierPanneau = nullptr;   // "Charger le dernier panneau consulté"
    QRadioButton* rbPanneauInitial = nullptr;   // "Charger le panneau initial ci-dessus"
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
