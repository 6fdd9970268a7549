#pragma once
// "Tri fixe": a fixed sort ("ID(A);NOM(D)") as an ordered list of columns, each line edited in
// the sort-line dialog. OK writes the value back; Cancel leaves it.
#include <memory>
#include <string>
#include <vector>

#include "database/qt/FListeColonnes.h"

class TListeStrings;
class TStructTmpTri;
class TtplBlocQRB;

class TFenPtesTriGeneral : public TFenListeColonnes {
    Q_OBJECT
public:
    // `noms`: the columns offered instead of the tables' fields (no direction is then chosen).
    TFenPtesTriGeneral(QWidget* proprietaire, std::string* valeur, const std::string& tables, const TtplBlocQRB* bloc,
                       const TListeStrings* noms = nullptr);
    ~TFenPtesTriGeneral() override;

protected:
    void AjouteColonne() override;
    void ModifieColonne(int i) override;
    void SupprimeSelection() override;
    void DeplaceSelection(vues_listes::Sens sens) override;
    std::string Valeur() const override;

private:
    void AfficheLigne(int i);

    std::string tables_;
    const TtplBlocQRB* bloc_;
    const TListeStrings* noms_;
    std::vector<std::unique_ptr<TStructTmpTri>> lignes_;

    // The controls, each named after its field.
    QTreeWidget* lstTri = nullptr;
};

extern TFenPtesTriGeneral* FenPtesTriGeneral;
