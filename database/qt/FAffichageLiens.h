#pragma once
// "Affichage des liens avec la table": the tables linked to a base table through PID_ fields,
// as a tree in either direction over a chosen number of levels, with a text export.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TTableBDD;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

class TFenAffichageLiens : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAffichageLiens(QWidget* proprietaire, const TListeTables& tables);
    ~TFenAffichageLiens() override;

    // Fills the tree from `nom` (every table as a root when null); false, changing nothing, for
    // an empty name. With `origine` the name becomes the first base table.
    bool AfficheLiens(const std::string* nom, bool origine);
    void TWtablesLieesDblClick();
    void btnRestaurerTblOrigineClick();
    void btnExportClick();
    // Writes the export of the tree's first node into the file; asks before replacing it.
    // False when not written (refused or failed, the failure reported).
    bool Exporte(const std::string& chemin);

private:
    void Refait();
    int Niveaux() const;

    const TListeTables& tables_;
    std::string origine_;

    // The controls, each named after its field.
    QTreeWidget* TWtablesLiees;
    QComboBox* cboNbNiveaux;
    QComboBox* cboSens;
    QPushButton* btnRestaurerTblOrigine;
    QPushButton* btnExport;
    QCheckBox* cacExportChamps;
    QPushButton* btnOK;
};

extern TFenAffichageLiens* FenAffichageLiens;
