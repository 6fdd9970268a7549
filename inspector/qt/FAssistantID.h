#pragma once
// "Identifiant de la zone": the kind and value of a zone's identifier (database field, private
// virtual field, free identifier, reserved access-page identifier or none), the private virtual
// field's query, type and plain values, and the zone's specific format, kept in the screen
// block (inspector/AssistantID.h holds the rules). OK writes the identifier and the format
// entry; Annuler and Escape write nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TChampBDD;
class TListeStrings;
class TtplBlocQRB;

// The database dialogs that the wizard's buttons open: the field properties, the inspector's
// registered SQL editor (a one-line text without one), the plain values and the table chooser.
// Tests install scripted ones.
class TDialoguesAssistantID {
public:
    virtual ~TDialoguesAssistantID() = default;
    // The field properties on `champ` (a new field when `creation`); true on OK.
    virtual bool EditeChamp(QWidget* proprietaire, TChampBDD& champ, bool creation);
    // The SQL editor on the query, offering the fields of `tables`; true on OK.
    virtual bool EditeRequete(QWidget* proprietaire, std::string& requete, const std::string& tables,
                              int typeTraitement);
    // The plain values of the private virtual query, one per standard language; true on OK.
    virtual bool EditeValeursEnClair(QWidget* proprietaire, TListeStrings& valeurs);
    // The single-table chooser over `tables`; true on OK.
    virtual bool ChoisitTable(QWidget* proprietaire, std::string& table, const TListeStrings& tables);
};

class TFenAssistantID : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Arguments in the order of the callers: the screen block, the identifier (in/out), the
    // zone type, the two prohibitions, whether a private virtual field is offered with its query,
    // type letter and plain values (in/out; used only when offered), and the forced kind (-1:
    // none); `dialogues` opens the database dialogs of the buttons.
    TFenAssistantID(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* identifiant, std::uint16_t typeZone,
                    bool champInterdit, bool libreInterdit, bool virtuelAutorise, std::string* requete,
                    std::string* typeVirtuel, TListeStrings* valeurs, int genreForce, TDialoguesAssistantID& dialogues);
    ~TFenAssistantID() override;

    // The kind selected (-1: none).
    int GenreChoisi() const;
    // Shows the wizard as one step of a script: its OK button reads "Fin" on the last step,
    // "Suivant" before.
    void EtapeDeScript(bool derniere);
    // Refreshes the controls for the selected kind.
    void ActualiseAffichage();
    void cboChampsChange();
    void btnCreerChampClick();
    void btnModifierChampClick();
    void btnRequeteVirtuelleClick();
    void btnValeursEnClairClick();
    void grpTypeChampVirtuelleClick();
    void btnFormatSpecifiqueClick();

    std::array<QRadioButton*, 5> radGenres{};   // radIdentifiantChampBDD … radAucunIdentifiant
    std::array<QRadioButton*, 6> radTypesChamp{};

    // The held format and whether it was edited in this run (for tests).
    const std::string& FormatTenu() const { return format_; }

protected:
    bool ValideOk() override;

private:
    void Construit();
    void Ouvre(int genreForce);
    void SelectionneChamp(const std::string& nom);
    int EntreeTypeChoisie() const;

    TtplBlocQRB* bloc_;
    TDialoguesAssistantID& dialogues_;
    std::string* identifiant_;
    std::uint16_t typeZone_;
    bool champInterdit_, libreInterdit_, virtuelAutorise_;
    std::string* requete_;
    std::string* typeVirtuel_;
    TListeStrings* valeurs_;
    int typeTraitement_ = -1;
    std::string idOuverture_;
    std::string format_;
    bool formatEdite_ = false;
    std::string requeteTravail_;
    std::unique_ptr<TListeStrings> valeursTravail_;
    std::unique_ptr<TListeStrings> tables_;
    QButtonGroup* groupeGenres_;
    QButtonGroup* groupeTypes_;

    // The controls, each named after its field.
    QLabel* lblBanniere;
    QLabel* lblInvite;
    QLabel* lblBas;
    QComboBox* cboChamps;
    QComboBox* cboLoginMotPasse;
    QLineEdit* edtIdentifiantLibre;
    QPushButton* btnCreerChamp;
    QPushButton* btnModifierChamp;
    QPushButton* btnRequeteVirtuelle;
    QPushButton* btnValeursEnClair;
    QGroupBox* grpTypeChampVirtuelle;
    QPushButton* btnFormatSpecifique;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenAssistantID* FenAssistantID;

// Registers the wizard as the editor of "IdZone" rows.
void EnregistreEditeurAssistantID();
