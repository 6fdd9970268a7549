#pragma once
// "Enchaînement de plusieurs tâches": the chain editor. It lists the tasks that may be chained,
// keeps the ordered entries with their execution mode and condition, opens the chained tasks'
// editors, and on OK writes the chain (the frame's key, then its entries and settings).
#include <string>

#include "tasks/Enchainement.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class TFenEnchainement : public TFenLienBase {
    Q_OBJECT
public:
    // `bloc`: the caller's block (formula context, handed to the editors opened from here);
    // `nonVide` (may be null) tells on OK whether the chain holds entries.
    TFenEnchainement(QWidget* proprietaire, TtplBlocQRB* bloc, const std::string* cle, bool modeSauvegardeAuto,
                     bool* nonVide, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;
    void ApresSuppression() override;

private:
    void RemplitTachesPossibles(std::string_view cleExclue);
    void AjouteEntree(std::string tache);
    void ActualiseLigne(int i);
    int EntreeSelectionnee(bool prevenir, std::string_view message) const;
    void ActualiseConditionLien();
    void cboExecuterChange(int indice);
    void cboConditionApplicationLienChange(int indice);
    void btnAjouterZoneClick();
    void btnAjouterLienClick();
    void btnModifierLienCourantClick();
    void btnModifierLienCourant2Click();
    void btnConditionLienClick();
    void btnSupprimerZoneClick();
    void btnParametresAvancesClick();
    void Deplace(int sens);

    TModeleEnchainement modele_;
    TtplBlocQRB* blocCourant_;
    bool* nonVide_;

    QTreeWidget* lstLiensPossibles = nullptr;
    QTreeWidget* lstLiensSelectionnes = nullptr;
    QComboBox* cboExecuter = nullptr;
    QComboBox* cboConditionApplicationLien = nullptr;
    QLabel* lblInfos = nullptr;
    QPushButton* btnParametresAvances = nullptr;
};
