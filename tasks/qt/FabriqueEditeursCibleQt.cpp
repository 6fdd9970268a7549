/*
 * Makes a step editor from the factory registered for its kind and wraps it in the interface that
 * call tasks use. The form is created for its owner, given the caller's zones if it is a cube or
 * an export, and then handed to a wrapper that loads and runs it.
 */
#include "tasks/qt/FabriqueEditeursCibleQt.h"

#include <QDialog>

#include "designer/qt/FormeEditeurTraitement.h"
#include "steps/qt/FAssistantCubeFenetre.h"
#include "steps/qt/FAssistantExport.h"

namespace {

// Owns the form: destroying the wrapper deletes it, so the form must not be used or deleted
// elsewhere afterwards.
class TEditeurModal : public TEditeurTraitementCible {
public:
    explicit TEditeurModal(TFormeEditeurTraitement* forme) : forme_(forme) {}
    ~TEditeurModal() override { delete forme_; }
    void ChargeTraitement() override { forme_->ChargeTraitement(); }
    bool Execute() override { return forme_->exec() == QDialog::Accepted; }

private:
    TFormeEditeurTraitement* forme_;
};

} // namespace

std::unique_ptr<TEditeurTraitementCible> TFabriqueEditeursTraitementCibleQt::Cree(GenreEditeurTraitement genre,
                                                                                 QWidget* proprietaire,
                                                                                 const TListeTabStrings* zones,
                                                                                 bool /*depuisTaches*/)
{
    const FabriqueEditeurTraitement* fabrique = DonneFabriqueEditeurTraitement(genre);
    // A kind may have no entry, or an entry that holds no callable; both give null, as does a
    // factory that returns no form.
    if (!fabrique || !*fabrique)
        return nullptr;
    TFormeEditeurTraitement* forme = (*fabrique)(proprietaire, true);
    if (!forme)
        return nullptr;
    // The cube offers the caller's zones in place of its own fields.
    if (auto* cube = dynamic_cast<TFenAssistantCubeFenetre*>(forme))
        cube->ChampsPretes = zones;
    // The export offers them to its filter builder.
    if (auto* exportation = dynamic_cast<TFenAssistantExport*>(forme))
        exportation->VariablesAppelant = zones;
    return std::make_unique<TEditeurModal>(forme);
}
