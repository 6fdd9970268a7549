#pragma once
// "Paramètres sites WEB": the dossier's sites, added, modified and deleted on a working list
// of copies. OK hands the working list to the database description; Annuler or Escape leave the
// description as it was. No file is written here.
#include "dossier/GestionnaireBDD.h"
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFenParamSitesWeb : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `bdd` defaults to the open dossier's description.
    explicit TFenParamSitesWeb(QWidget* proprietaire, TGestionnaireBDD* bdd = nullptr);
    ~TFenParamSitesWeb() override;

    void btnAjouterClick();
    void btnModifierTableClick();
    void btnSupprimerTableClick();

    const TListeSites& ListeTravail() const { return liste_; }

protected:
    bool ValideOk() override;

private:
    void RemplitLigne(QTreeWidgetItem* ligne, const TParamSiteWeb& site);

    TGestionnaireBDD* bdd_;
    TListeSites liste_;

    // The controls, each named after its field.
    QTreeWidget* lstListeParamsConnexion = nullptr;
    QPushButton* btnAjouter = nullptr;
    QPushButton* btnModifierTable = nullptr;
    QPushButton* btnSupprimerTable = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
