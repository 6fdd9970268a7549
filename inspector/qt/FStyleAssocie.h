#pragma once
// "Style associé à l'objet": the theme class of an object and its advanced style (none, a custom
// class, or a rule on its identifier) kept in the theme's custom.css (zones/FeuilleCustomCSS.h).
// OK gives the class text and refreshes the published copy of custom.css; a choice click and a
// confirmed code editor change custom.css at once, whatever the result.
#include <array>
#include <cstdint>
#include <string>

#include "inspector/StyleAssocie.h"
#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TServicesFenPrinc;
class TtplBlocQRB;

// The dialogs that the style dialog opens on the theme (the theme tools install them). By
// default the code editor edits nothing and the theme editor only has the style sheets read
// again.
class TDialoguesStyle {
public:
    virtual ~TDialoguesStyle() = default;
    // The sheet's text edited, opened at the first line holding `recherche1`, else
    // `recherche2`; true when confirmed.
    virtual bool EditeCode(QWidget* proprietaire, std::string& texte, const std::string& recherche1,
                           const std::string& recherche2);
    // The theme of `repTheme` edited, the wait window of `fenPrinc` hidden once the editor is
    // ready; the caller reloads the style sheets afterwards.
    virtual void EditeTheme(QWidget* proprietaire, const std::string& repTheme, TServicesFenPrinc& fenPrinc);
};

class TFenStyleAssocie : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `texteClasse` is borrowed (in/out); `dialogues` opens the code and theme editors, while the
    // wait window of `fenPrinc` shows the theme loading.
    TFenStyleAssocie(QWidget* proprietaire, const std::string& identifiant, std::uint16_t typeObjet,
                     TtplBlocQRB* bloc, const std::string& classeBuilder, const std::string& element,
                     std::string* texteClasse, TDialoguesStyle& dialogues, TServicesFenPrinc& fenPrinc);

    int Choix() const;
    void btnOKClick();
    void grpStyleCustomClick();
    void btnCodeCSSClick();
    void btnAccesThemeClick();

    std::array<QRadioButton*, 3> radChoix{};   // "Aucun", "Classe", "Identifiant"

protected:
    bool ValideOk() override;

private:
    void AfficheChoix();
    void RemplitClassesTheme();
    void RemplitClassesCustom();
    // Opens the code editor on the class (else on the identifier).
    void OuvreCode(bool surClasse);
    std::string Feuille() const;

    TDialoguesStyle& dialogues_;
    TServicesFenPrinc& fenPrinc_;
    std::string idCSS_;
    std::string repDossier_;
    std::string texteInitial_;
    std::string* texteClasse_;
    TObjetStyle objet_;
    QButtonGroup* groupeChoix_;

    // The controls, each named after its field.
    QComboBox* cboClassesTheme;
    QLabel* lblClasseCustom;
    QComboBox* cboClassesCustom;
    QLabel* lblIdentifiant;
    QLineEdit* edtIdentifiantActuel;
    QPushButton* btnCodeCSS;
    QPushButton* btnAccesTheme;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

extern TFenStyleAssocie* FenStyleAssocie;

// Registers the dialog as the editor of "StyleAssocie" rows.
void EnregistreEditeurStyleAssocie();
