#pragma once
// "Tri fixe": a fixed sort ("ID(A);NOM(D)") as an ordered list of columns, each line edited in
// the sort-line dialog. OK writes the value back; Cancel leaves it.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;
class TListeStrings;
class TStructTmpTri;
class TtplBlocQRB;

class TFenPtesTriGeneral : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `noms`: the columns offered instead of the tables' fields (no direction is then chosen).
    TFenPtesTriGeneral(QWidget* proprietaire, std::string* valeur, const std::string& tables, const TtplBlocQRB* bloc,
                       const TListeStrings* noms = nullptr);
    ~TFenPtesTriGeneral() override;

    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();
    void btnOKClick();

    QTreeWidget* lstTri = nullptr;
    QPushButton* btnAjouter = nullptr;
    QPushButton* btnModifier = nullptr;
    QPushButton* btnSupprimer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;

private:
    void AfficheLigne(int i);

    std::string* valeur_;
    std::string tables_;
    const TtplBlocQRB* bloc_;
    const TListeStrings* noms_;
    std::vector<std::unique_ptr<TStructTmpTri>> lignes_;
};

extern TFenPtesTriGeneral* FenPtesTriGeneral;
