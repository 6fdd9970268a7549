#pragma once
// Editor of the record duplication task (kind 5): the standard form screen of the QRB, the tree
// of tables duplicated with its record (from the tables deleted with it), each with its rules,
// the number of copies and the positioning on the copy.
#include <memory>

#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TGestionnaireStructureTBL;
class TStrTableADupliquer;

class TFenDuplicationFiche : public TFenLienBase {
    Q_OBJECT
public:
    TFenDuplicationFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
    ~TFenDuplicationFiche() override;

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void RemplitArbre();
    void AjouteNoeud(QTreeWidgetItem* parent, TStrTableADupliquer& table);
    TStrTableADupliquer* TableChoisie() const;
    void AppliqueActivation();
    void btnModifierTableLieeClick();
    void btnSupprimerTableLieeClick();
    void btnAfficherLiensOrigineClick();
    void btnNbCopiesClick();

    std::string tableFormulaire_;
    TParamDuplicationFiche p_;
    std::unique_ptr<TGestionnaireStructureTBL> foret_;
    std::unique_ptr<TStrTableADupliquer> base_;

    QLabel* lblTypeLien = nullptr;
    QLineEdit* edtNomTraitement = nullptr;
    QLineEdit* edtTableBddAssociee = nullptr;
    QTreeWidget* TWtablesLiees = nullptr;
    QPushButton* btnModifierTableLiee = nullptr;
    QPushButton* btnSupprimerTableLiee = nullptr;
    QPushButton* btnAfficherLiensOrigine = nullptr;
    QPushButton* btnNbCopies = nullptr;
    QCheckBox* cacAllerAFiche = nullptr;
};
