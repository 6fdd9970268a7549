#pragma once
// "Forcer la détection du matériel connecté": the ordered device types forced from the user
// agent, [TYPES_MATERIELS] of the dossier's system\config.conf, kept as the rows of the list.
// "OK" writes the section; "Annuler" or Escape writes nothing.
#include <string>
#include <vector>

#include "dossier/TypesMateriels.h"
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;
class TEditeurListe;

class TFenDetectionMaterielConnecte : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `cheminConfig` defaults to the open dossier's config.conf.
    explicit TFenDetectionMaterielConnecte(QWidget* proprietaire, std::string cheminConfig = std::string());

    // The rows, in list order.
    std::vector<TTypeMateriel> Types() const;

protected:
    bool ValideOk() override;

private:
    void FixeLigne(int ligne, const TTypeMateriel& type);
    TTypeMateriel Ligne(int ligne) const;
    void btnAjouterClick();
    void btnModifierClick();

    std::string cheminConfig_;

    // The controls, each named after its field.
    TEditeurListe* editeur = nullptr;
    QTreeWidget* lstParametres = nullptr;   // columns "Agent IP", "Matériel"
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
