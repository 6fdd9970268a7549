#pragma once
// The frame of every function wizard (TFenFml…): one panel PanneauCentral with an argument
// button per argument of its description, the wizard's own controls, "Ok" and "Annuler".
// Each argument button opens a nested formula editor on a copy of the argument (with the
// opening editor's step, context and style settings); "Ok" composes the pieces, shows the first
// refusal in an information box and stays open, or returns the text between the call's
// brackets. A wizard is its description (a small table) plus, where it differs, an override of
// Compose and controls added to ZoneControles.
//
// Wizards are reached through the registry: the editor's insertion asks OuvreAssistant for the
// call prefix it inserts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/AssistantFml.h"
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QVBoxLayout;
class TDlgFormule;
class TListeStrings;
class TListeTabStrings;

class TFenFmlAssistant : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `retour` is borrowed and written only when "Ok" passes; the lists are borrowed from the
    // opening editor's caller and handed on to the argument editors. The opening editor is the
    // owner when it is a TDlgFormule.
    TFenFmlAssistant(QWidget* proprietaire, std::string* retour, const TDescriptionAssistant& description,
                     const TListeTabStrings* zonesEcran = nullptr, const TListeTabStrings* zonesBDD = nullptr,
                     const TListeStrings* zonesAscii = nullptr);
    ~TFenFmlAssistant() override;

    void btnOKClick();
    // The click of argument button `indice`: edits the argument in a nested formula editor.
    virtual void OuvreArgument(int indice);

    const TDescriptionAssistant& Description() const { return description_; }
    TDlgFormule* EditeurOuvrant() const { return editeurOuvrant_; }
    int NombreArguments() const { return static_cast<int>(Arguments.size()); }
    // The argument button by position or by name; null when there is none.
    QPushButton* BoutonArgument(int indice) const;
    QPushButton* BoutonArgument(std::string_view nom) const;

protected:
    bool ValideOk() override;
    // The pieces of the returned text in parameter order. By default every argument, refused
    // with its message when empty; an argument whose button is hidden is left out.
    virtual void Compose(TCompositionAppel& appel);
    // After the editor of argument `indice` closed with OK (the argument holds the new text).
    virtual void ArgumentModifie(int /*indice*/) {}

    // Argument texts (8-bit), in the order of the description; they start as its Initial texts.
    std::vector<std::string> Arguments;
    // Where a wizard adds its own controls, under the argument buttons.
    QVBoxLayout* ZoneControles;
    const TListeTabStrings* ZonesEcran;
    const TListeTabStrings* ZonesBDD;
    const TListeStrings* ZonesAscii;

private:
    const TDescriptionAssistant& description_;
    std::string* retour_;
    TDlgFormule* editeurOuvrant_;
    std::vector<QPushButton*> boutons_;

protected:
    // The controls, each named after its field.
    QWidget* PanneauCentral;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Makes the wizard of a call prefix for the editor that inserts it (the editor gives what the
// wizard needs: its lists, its settings); `retour` is the text that the wizard fills.
using FabriqueAssistant = std::function<plat::TDialogueBase*(TDlgFormule& editeur, std::string* retour)>;

// The registry starts with the program's wizards (formula/qt/FFmlAssistants.h).
// Registers the wizard of a call prefix ("#Abs["); a later registration replaces it.
void InscritAssistant(std::string_view appel, FabriqueAssistant fabrique);
// Removes a registration (nothing when there is none).
void RetireAssistant(std::string_view appel);

enum class ResultatAssistant { SansAssistant, Ok, Annule };
// Runs the wizard registered for `piece` (compared whole and case-sensitive) modally and
// destroys it. Ok: `piece` holds the finished call (formula/AssistantFml.h, CompleteAppel);
// Annule: `piece` is unchanged; SansAssistant: no wizard is registered for it.
ResultatAssistant OuvreAssistant(TDlgFormule& editeur, std::string& piece);

// True when wizards are told that the formula belongs to an ordinary screen: the current
// document's page kind is 100 and the editor is not on a fixed filter.
bool FormuleEcranOrdinaire(const TDlgFormule& editeur);
