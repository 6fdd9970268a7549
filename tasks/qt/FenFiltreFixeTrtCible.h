#pragma once
// "Filtres fixes dans traitrement ciblé": the steps of a call task's target with their fixed
// filters, edited in the target file itself (written when the dialog closes after a change);
// and the positioning choice that stands for a standard form's filter.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "qrb/StructQRB.h"
#include "tasks/FiltresFixesCible.h"

class QTreeWidget;
class TGroupeRadio;

class TFenFiltreFormulaireMonoLigne : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `choix`: 0 the record of the passed identifier, 1 the table's first record; set on OK.
    TFenFiltreFormulaireMonoLigne(QWidget* proprietaire, std::uint16_t* choix);

    TGroupeRadio* grpTypePositionnement = nullptr;

protected:
    bool ValideOk() override;

private:
    std::uint16_t* choix_;
};

class TFenFiltreFixeTrtCible : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `variables`: the aliases the task passes; `cible`: the target's name.
    TFenFiltreFixeTrtCible(QWidget* proprietaire, const std::vector<std::string>& variables, const std::string& cible);

    void ModifieFiltre();
    void done(int resultat) override;

private:
    QTreeWidget* lstFiltresFixesBDD = nullptr;
    std::vector<std::string> variables_;
    TStructureQRB cible_;
    std::vector<TLigneFiltreFixe> lignes_;
    bool modifie_ = false;
};
