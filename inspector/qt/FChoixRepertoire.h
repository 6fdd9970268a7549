#pragma once
// Dialog "Choix d'un dossier": a folder picked in a folder tree, kept inside a base folder when
// one is given. OK writes the tree's current folder (a full path); Annuler and Escape leave
// the path.
#include <QString>
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

class TFenChoixRepertoire : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `base` may be empty (no restriction); `chemin` is borrowed (in/out).
    TFenChoixRepertoire(QWidget* proprietaire, const std::string& base, std::string* chemin);

    void btnOKClick();
    void DirectoryLISTChange();
    // The tree's current folder as 8-bit text ("" when none).
    std::string DossierCourant() const;
    // The system form of a folder's path, for the tree's model (what a click on it selects).
    static QString CheminArbre(const std::string& chemin);

protected:
    // A current folder outside the base (possible only while the base does not exist) is
    // never returned.
    bool ValideOk() override;

private:
    // Moves the tree to an existing folder; false (nothing moves) otherwise.
    bool OuvreSur(const std::string& chemin);
    void DriveLISTChange(int indice);

    std::string base_;          // as given
    std::string baseAffichee_;  // native separators, no final one: removed from the shown path
    std::string* chemin_;

    // The controls, each named after its field.
    QFileSystemModel* ModeleDossiers;
    QComboBox* DriveLIST;
    QTreeView* DirectoryLIST;
    QLineEdit* edtDossierSelectionne;
    QPushButton* btnOK;
    QPushButton* Annuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenChoixRepertoire* FenChoixRepertoire;
