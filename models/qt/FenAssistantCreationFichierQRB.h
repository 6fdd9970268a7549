#pragma once
// "Nouveau fichier QRB": names a new file in a folder tree that the user cannot leave, with
// "Nouveau dossier". In QRB mode ".qrb" is added to a name without extension and replacing an
// existing file is asked first. The dialog creates no file: the caller writes it. It opens with
// the focus in the name box.
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFenAssistantCreationFichierQRB : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `chemin`: in/out, a full path (empty: the tree opens on `repBase`). `masque`: "*.qrb".
    // `nouveauDossierImmediat`: "Nouveau dossier" runs as soon as the dialog shows.
    TFenAssistantCreationFichierQRB(QWidget* proprietaire, std::string repBase, std::string masque, std::string& chemin,
                                    bool nouveauDossierImmediat = false);

    // Moves the folder list to the folder; a folder outside the base puts it back on the base.
    void DirectoryLISTChange(const std::string& dossier);
    void btnNouveauDossierClick();
    const std::string& DossierCourant() const { return courant_; }
    // Leaves the QRB mode for other files (plug-in PHP files): no information text, "OK" for the
    // forward button, `intituleNom` as the name's caption, and `nomPropose` typed when not null.
    void ModeAutresFichiers(std::string_view intituleNom, const std::string* nomPropose);

    bool ModeQRB = true;

protected:
    bool ValideOk() override;

private:
    void RemplitDossiers();
    void AjouteSousDossiers(QTreeWidgetItem* noeud, const std::string& chemin, int profondeur);
    void RemplitFichiers();

    std::string base_;
    std::string masque_;
    std::string& chemin_;
    std::string courant_;
    bool reentree_ = false;

    // The controls, each named after its field.
    QLabel* lblTitreDirectory = nullptr;
    QTreeWidget* DirectoryLIST = nullptr;
    QLabel* AdvSmoothLabel1 = nullptr;
    QListWidget* FileLIST = nullptr;
    QLabel* AdvSmoothLabel2 = nullptr;
    QLabel* lblDossierCourant = nullptr;
    QLabel* lblNomFichier = nullptr;
    QLineEdit* edtNomFichierQRB = nullptr;
    QLabel* lblInfosDlg = nullptr;
    QPushButton* btnNouveauDossier = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* Annuler = nullptr;
    QLineEdit* edtFichierSelectionne = nullptr;
};
