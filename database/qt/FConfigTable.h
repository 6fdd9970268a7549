#pragma once
// "Propriétés de la table <%s>": name, fields, flags and engine of one table, with the windows
// of its displayed value, triggers, notifications and linked tables.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TChampBDD;
class TEditIdentifiant;
class TParamNotificationBDD;
class TTableBDD;
namespace config_table {
struct TChampSpecial;
}
using TListeChamps = std::vector<std::unique_ptr<TChampBDD>>;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

// The notification settings of a table: `active` says whether the table has them. True on OK.
// The button does nothing until the program installs the editor.
using TEditeurNotificationTable = bool (*)(QWidget* proprietaire, bool& active, TParamNotificationBDD& parametres,
                                           const TListeChamps& champs, const std::string& nomTable);
extern TEditeurNotificationTable EditeurNotificationTable;

class TFenConfigTable : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `table` is edited in place by OK; `tables` serves for the checks and choices.
    TFenConfigTable(QWidget* proprietaire, TTableBDD* table, TListeTables* tables);
    ~TFenConfigTable() override;

    void edtNomTableChange();
    void ModifieChamp();
    void btnAjouterClick();
    void btnAjouterChampVirtuelClick();
    void btnCleSecondaireClick();
    void btnChampsPourFichiersEncapsulesClick();
    void btnChampsGoogleMapsClick();
    void btnSupprimerClick();
    void cboMoteurChange();
    void btnAfficherLiensTablesClick();
    void btnNotificationsClick();
    void btnTraductionTableClick();
    void btnTriggersClick();

    const TListeChamps& Champs() const { return champs_; }

protected:
    bool ValideOk() override;

private:
    QTreeWidgetItem* RemplitLigneChamp(const TChampBDD& champ, QTreeWidgetItem* ligne = nullptr);
    void AjouteNouveauChamp(std::unique_ptr<TChampBDD> champ);
    void AjouteSpeciaux(const std::vector<config_table::TChampSpecial>& speciaux);
    void SupprimeChampParNom(const std::string& nomCourt);
    void AfficheInfosMoteur();
    void AfficheNombre();
    void ColoreLignes();
    std::string Nom() const;

    TTableBDD* table_;
    TListeTables* tables_;
    TListeChamps champs_;
    std::vector<std::string> codes_;
    bool remplissage_ = true;

    // The controls, each named after its field.
    TEditIdentifiant* edtNomTable;
    QPushButton* btnTraductionTable;
    QCheckBox* cacAccesPublicAutorise;
    QCheckBox* cacTypeMultiUsers;
    QCheckBox* cacModifiableUsersViewers;
    QComboBox* cboMoteur;
    QLabel* lblInfosMoteurs;
    QLabel* lblInfosMoteurs2;
    QLineEdit* edtNbChamps;
    QTreeWidget* lstListeChamps;
    QPushButton* btnModifier;
    QPushButton* btnSupprimer;
    QPushButton* btnAjouter;
    QPushButton* btnAjouterChampVirtuel;
    QPushButton* btnCleSecondaire;
    QPushButton* btnChampsPourFichiersEncapsules;
    QPushButton* btnChampsGoogleMaps;
    QPushButton* btnAfficherLiensTables;
    QPushButton* btnNotifications;
    QPushButton* btnTriggers;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

extern TFenConfigTable* FenConfigTable;
