#pragma once
// "Choix de la table": one table of the description (or of a fixed list), with "Nouvelle table"
// to create one on the spot. In the wizard form "Précédent" and "Suivant" replace "OK".
#include <string>

#include "database/qt/ControlesBDD.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPushButton;
class TListeStrings;

class TFenChoixUneTable : public plat::TDialogueBase, public TBoutonsValidation {
    Q_OBJECT
public:
    // `table`: the caller's table name (in/out). `liste`: the names offered, or null for every
    // table of the description. `cree`: set, on closing, to whether the chosen table is one of
    // `tablesCreees` (kept only when `cree` is given).
    TFenChoixUneTable(QWidget* proprietaire, std::string* table, const TListeStrings* liste, bool assistant,
                      bool* cree = nullptr, TListeStrings* tablesCreees = nullptr);
    // Shows the banner with the text (nothing for a null pointer).
    void AfficheInfos(const std::string* texte);
    // Hides "Nouvelle table" (a fixed list of tables offers no creation).
    void SansNouvelleTable();
    void btnNouvelleTableClick();

protected:
    bool ValideOk() override;

private:
    void RemplitTables(const std::string& choisie);
    void Ecrit();

    std::string* table_;
    bool assistant_;
    bool* cree_;
    TListeStrings* tablesCreees_;

    // The controls, each named after its field.
    QComboBox* cboTableBDD;
    QPushButton* btnNouvelleTable;
    QLabel* blocInfos;
};

extern TFenChoixUneTable* FenChoixUneTable;
