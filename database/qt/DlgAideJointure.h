#pragma once
// "Aide construction jointure": the manual join assistant. A base table, then up to 16 rows of
// join kind, joined table and the two key fields compared; "Ok" writes the join text. It starts
// from the tables alone and never reads an existing join.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPushButton;

// The controls of one row; the destructor takes them off the panel and destroys them.
class TStructureTablesJointes {
public:
    ~TStructureTablesJointes();
    QWidget* Conteneur = nullptr;
    QComboBox* TypeJointure = nullptr;
    QComboBox* Cle1 = nullptr;
    QComboBox* Cle2 = nullptr;
    QComboBox* TableJointe = nullptr;
    QLabel* lblEgal = nullptr;
    QLabel* lblON = nullptr;
};

class TDlgAideJointure : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `jointure`: the caller's join text, written on "Ok". `tables`: the ";"-separated items.
    TDlgAideJointure(QWidget* proprietaire, std::string* jointure, const std::string& tables);
    ~TDlgAideJointure() override;

    void AjouterClick();
    void btnSupprimerClick();
    void cboTableBaseChange();
    void cboChangeTableJointe(TStructureTablesJointes* ligne);

    int NombreLignes() const { return static_cast<int>(lignes_.size()); }
    TStructureTablesJointes* Ligne(int i) const { return lignes_[static_cast<size_t>(i)].get(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool ValideOk() override;

private:
    void AjouteLigne();
    void AjusteHauteur();
    // The items already in the join: the base table and the tables chosen in the rows before `fin`.
    std::vector<std::string> ElementsJoints(int fin) const;

    std::string* jointure_;
    std::vector<std::string> elements_;
    std::vector<std::unique_ptr<TStructureTablesJointes>> lignes_;
    QWidget* panneau_ = nullptr;
    int hauteurInitiale_ = 0;
    int hautPremiereLigne_ = 0;
    bool affiche_ = false;

    // The controls, each named after its field.
    QComboBox* cboTableBase;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// The global form pointer of the table chooser.
extern TDlgAideJointure* DlgAideJointure;
