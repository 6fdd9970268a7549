#pragma once
// "Regroupement": a grouping ("CLIENTS.VILLE;CLIENTS.NOM") as an ordered list of columns, each
// chosen in the grouping-column chooser. OK writes the value back; Cancel leaves it.
#include <string>

#include "database/qt/FListeColonnes.h"

class TtplBlocQRB;

class TFenPtesRegroupementBDD : public TFenListeColonnes {
    Q_OBJECT
public:
    // `tables`: "t1;t2 AS a", whose fields are offered with the computed zones of `bloc` (may be null).
    TFenPtesRegroupementBDD(QWidget* proprietaire, std::string* valeur, const std::string& tables,
                            const TtplBlocQRB* bloc);

protected:
    void AjouteColonne() override;
    void ModifieColonne(int i) override;
    void SupprimeSelection() override;
    void DeplaceSelection(vues_listes::Sens sens) override;
    std::string Valeur() const override;

private:
    // The chooser on `colonne`; true on its OK.
    bool ChoisitColonne(std::string& colonne);

    std::string tables_;
    const TtplBlocQRB* bloc_;

    // The controls, each named after its field.
    QTreeWidget* lstRegroupement = nullptr;
};

extern TFenPtesRegroupementBDD* FenPtesRegroupementBDD;

// Registers the dialog as the editor of the inspector's "Regroupement" rows.
void EnregistreEditeurRegroupement();
