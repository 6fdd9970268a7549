#pragma once
// The theme editor: one theme of the open dossier as a tree of its elements (families, up to
// four sub-headings), edited on a working list of copies; adds, changes and deletes elements,
// gives a class to every element under a heading, edits the custom style sheet, and applies
// the whole to the theme's files and the dossier's style sheets.
#include <QTreeWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "themes/ArbreTheme.h"
#include "themes/CopieTravail.h"

class QPushButton;
class TElementTheme;
class TParamUnTheme;
class TServicesFenPrinc;

class TFenPtesTheme : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `fenPrinc`: the main window's wait window and open QRB, which applying the theme drives.
    TFenPtesTheme(QWidget* proprietaire, TParamUnTheme* theme, bool depuisDialogueStyle, TServicesFenPrinc& fenPrinc);
    ~TFenPtesTheme() override;

    void btnAjouterClick();
    void btnModifierTableClick();
    void btnSupprimerTableClick();
    void btnAssocierClasseClick();
    void btnCodeCSSClick();
    void btnAppliquerClick();
    void btnOkClick();

    // Stores, patches, generates and records (see themes/ApplicationTheme.h), then re-saves the
    // standard pages after a font change and reloads the open QRB.
    void AppliqueTheme();
    void ConstruitArbre();
    void FixeEtatModifie(bool modifie);
    void SelectionneRubrique(const std::vector<std::string>& chemin);

    // The model node of a tree item, and the item of a node.
    NoeudTheme* Noeud(QTreeWidgetItem* item) const;
    QTreeWidgetItem* Item(const NoeudTheme* noeud) const;
    const std::string& DossierCopieTravail() const { return copie_.Chemin(); }

    bool Modifie = false;
    std::uint8_t FontesModifiees = 0;
    const bool DepuisDialogueStyle;

private:
    std::vector<TElementTheme*> Travail() const;
    void ModifieElement();
    void RemplitItems(QTreeWidgetItem* parent, const std::vector<std::unique_ptr<NoeudTheme>>& noeuds);
    void ResauveQRB();

    TParamUnTheme* theme_;
    TServicesFenPrinc& fenPrinc_;
    std::vector<std::unique_ptr<TElementTheme>> travail_;
    ArbreTheme arbre_;
    TCopieTravailTheme copie_;

    // The controls, each named after its field.
    QTreeWidget* TWCriteres = nullptr;
    QPushButton* btnAjouterTheme = nullptr;
    QPushButton* btnModifierTheme = nullptr;
    QPushButton* btnSupprimerTheme = nullptr;
    QPushButton* btnAssocierClasse = nullptr;
    QPushButton* btnCodeCSS = nullptr;
    QPushButton* btnAppliquer = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

// Converts the old themes, loads the theme of `repTheme` with its pending element patches and
// runs the editor on it modally.
void OuvreEditeurTheme(QWidget* proprietaire, const std::string& repTheme, bool depuisDialogueStyle,
                       TServicesFenPrinc& fenPrinc);
