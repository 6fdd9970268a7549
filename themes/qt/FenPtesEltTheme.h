#pragma once
// The theme element editor: the element's place in the theme editor's tree and one property
// panel per element kind. The controls mirror TSaisiesElement; every rule of loading, composing
// and storing lives in themes/ValeursElement.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "themes/ValeursElement.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TElementTheme;

class TFenPtesEltTheme : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The element is edited in place by OK; `listes`: families and sub-headings 1 to 4. When
    // `nouveau`, the tab buttons choose the kind. `fontesModifiees` is set when a font
    // element's family or size changes.
    TFenPtesEltTheme(QWidget* proprietaire, TElementTheme* element, const std::vector<std::vector<std::string>>& listes,
                     bool nouveau, std::uint8_t* fontesModifiees);

    // The working copy of the theme's style sheets that "Accès au code CSS" edits.
    std::string RepCopieTravail;

    // "Accès au code CSS": the first rule of the working copy that uses the element's macro,
    // edited in the CSS source dialog and written back on OK.
    void btnCodeCSSClick();
    // A tab button: its panel on show (the kind of a new element), then that panel's refresh.
    void btnBoutonOngletClick(QPushButton* bouton);
    // "Hérite" of the font name or size: the value "inherit", or empty once unchecked.
    void cacNomPoliceInheritClick();
    void cacTaillePoliceInheritClick();

protected:
    bool ValideOk() override;
    // The macro fields' key release: their background tells whether a macro is given.
    bool eventFilter(QObject* objet, QEvent* e) override;
    // Pending events run once when the window shows.
    void showEvent(QShowEvent* e) override;

private:
    // One property of a panel: macro field, value field and check box (null where it has none).
    struct Propriete {
        QLineEdit* Macro = nullptr;
        QLineEdit* Valeur = nullptr;
        QCheckBox* Case = nullptr;
        QWidget* Entrees = nullptr;  // the inputs shown while the box is checked
    };
    using Proprietes = std::array<Propriete, 7>;

    void ConstruitCommun(const std::vector<std::vector<std::string>>& listes);
    QWidget* ConstruitCouleur();
    QWidget* ConstruitImage();
    QWidget* ConstruitFonte();
    QWidget* ConstruitAlignement();
    QWidget* ConstruitBordure();
    QWidget* ConstruitPadding();
    QWidget* ConstruitCurseur();
    QWidget* ConstruitMemoHtml();
    QWidget* ConstruitDivers();
    Propriete& Prop(int paire) { return props_[panneau_][static_cast<size_t>(paire - 1)]; }
    // The inputs of the panel on show.
    TSaisiesElement& Saisies() { return saisies_[panneau_]; }
    void MontrePanneau(GenreElement genre);

    // Controls -> saisies_, saisies_ -> controls; every handler reads, changes the inputs
    // through the model, then shows them again. A panel's refresh (`actualise`) also sets the
    // colour cues of its macro fields.
    void Lit();
    void Affiche(bool actualise);
    void AfficheProprietes(bool actualise);
    void Evenement(const std::function<void(TSaisiesElement&)>& changement, bool actualise = false);
    // A colour dialog on `depart` (the swatch's colour when not given); a confirmed colour goes
    // into `couleur`, then `ensuite` recomposes.
    void ChoisitCouleurDialogue(const std::function<std::int32_t&(TSaisiesElement&)>& couleur,
                                const std::function<void(TSaisiesElement&)>& ensuite,
                                std::optional<std::int32_t> depart = std::nullopt);
    void btnChoixImageClick();
    // Every change of the family chooser's text appends its chosen entry to the family value.
    void cboNomFamilleChange();
    // `action` at each change of an editable list's text by the user: typed, or an item chosen
    // (the item on show included).
    void QuandChange(QComboBox* liste, const std::function<void()>& action);
    // `action` when the focus leaves `boite` and, with `survol`, when the mouse leaves it.
    void QuandSortie(QWidget* boite, std::function<void()> action, bool survol = false);
    // The picture of the file into the image preview; a picture that cannot be read is reported.
    void ChargeApercuImage(const std::string& chemin);

    TElementTheme* element_;
    std::uint8_t* fontesModifiees_;
    bool chargement_ = true;
    bool nouveau_;
    // Each panel mirrors its own inputs; the panel on show is stored.
    std::array<TSaisiesElement, 9> saisies_{};
    size_t panneau_ = 0;
    std::array<Proprietes, 9> props_{};

    QComboBox* cboFamille_ = nullptr;
    std::array<QComboBox*, 4> cboSousRubrique_{};
    QLineEdit* edtValeurEnClair_ = nullptr;
    QLabel* lblTypeStyle_ = nullptr;
    QWidget* palette_ = nullptr;
    // The tab buttons in the row's order, each paired with the panel of OrdreOnglets.
    std::array<QPushButton*, 9> onglets_{};
    QStackedWidget* panneaux_ = nullptr;
    // Per panel, the caption above its value fields (none on the memo html and direct-value panels).
    std::array<QLabel*, 9> lblValeurs_{};
    // The macro fields whose background follows their own keys.
    std::vector<QLineEdit*> macrosAvecTouche_;
    // A box that acts when the focus or the mouse leaves it, on the panel that holds it.
    struct Sortie {
        QObject* Boite;
        size_t Panneau;
        std::function<void()> Action;
        bool Survol;
    };
    std::vector<Sortie> sorties_;

    QButtonGroup* grpTypeCouleur_ = nullptr;
    std::array<QPushButton*, 2> btnCouleur_{};
    std::array<QLabel*, 2> affCouleur_{};
    std::array<QComboBox*, 2> cboOpacite_{};
    QButtonGroup* grpTypeRepeatImage_ = nullptr;
    QLabel* image_ = nullptr;
    QComboBox* cboNomFamille_ = nullptr;
    QLabel* lblAppliquerPolice_ = nullptr;
    QCheckBox* cacNomPoliceInherit_ = nullptr;
    QComboBox* cboTaille_ = nullptr;
    QLabel* lblAppliquerTaille_ = nullptr;
    QCheckBox* cacTaillePoliceInherit_ = nullptr;
    QButtonGroup* grpTypeGras_ = nullptr;
    QCheckBox* cacFonteItalique_ = nullptr;
    QButtonGroup* grpTypeSouligne_ = nullptr;
    QButtonGroup* grpTypeAlignement_ = nullptr;
    std::array<QComboBox*, NombreBordures> cboEpaisseur_{};
    std::array<QComboBox*, NombreBordures> cboTrait_{};
    std::array<QLabel*, NombreBordures> affCouleurBordure_{};
    std::array<QComboBox*, 4> cboCoins_{};
    std::array<QComboBox*, 3> cboOmbre_{};
    QLabel* affCouleurOmbre_ = nullptr;
    std::array<QComboBox*, 4> cboPadding_{};
    QComboBox* cboTypeCurseurSouris_ = nullptr;
    QComboBox* cboValeurMemoHtml_ = nullptr;
};
