#pragma once
// "Liste tables": the tables of the dossier's database description with their engines; adds,
// edits and deletes tables on deep copies that OK hands to the description.
#include <memory>
#include <string>
#include <vector>

#include "dossier/GestionnaireBDD.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TFenListeTables : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `bdd`: the open dossier's description when null.
    explicit TFenListeTables(QWidget* proprietaire, TGestionnaireBDD* bdd = nullptr);
    ~TFenListeTables() override;

    void btnAjouterClick();
    void ModifieTableSelectionnee();
    void btnSupprimerTableClick();
    void cboMoteurChange();
    void lstListeTablesClick();
    void btnFonctionsClick();
    // Rebuilds the rows sorted by name and selects the row of that name.
    void RetrieListe(const std::string& nom);

    // The working copies, in the description's order then the order of additions.
    const TListeTables& Tables() const { return tables_; }
    // After OK: whether the tables or the stored procedures differ from those the window
    // opened on (the description then needs saving).
    bool StructureModifiee() const { return modifie_; }

protected:
    bool ValideOk() override;

private:
    void AjouteLigne(const std::string& nom, const std::string& moteur);
    void AfficheNombre();

    TGestionnaireBDD* bdd_;
    TListeTables tables_;
    std::vector<TProcedureBDD> procedures_;
    bool modifie_ = false;

    // The controls, each named after its field.
    QTreeWidget* lstListeTables;
    QLineEdit* edtNbTables;
    QComboBox* cboMoteur;
    QPushButton* btnAjouter;
    QPushButton* btnModifierTable;
    QPushButton* btnSupprimerTable;
    QPushButton* btnFonctions;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

extern TFenListeTables* FenListeTables;
