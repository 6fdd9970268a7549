#pragma once
// The function wizards built from their tables (formula/AssistantsFormules.h): the frame's
// argument buttons, then one widget per control of the table (radio group, edit box, check box,
// list, label, argument memo) with its label, the layout rules (controls shown for a choice,
// argument buttons shown or enabled, client height) applied at opening and at every change, and
// "Ok" composing through the model.
//
// A wizard that needs more than its table (lists filled from the dossier, its own argument
// editors) derives from TFenFmlAssistantTable; see TFenFmlVarGlobale, TFenFmlCompteur and
// TFenFmlCodeBarre. The registry of the frame (FFmlAssistant.h) starts with AssistantsStandard().
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/AssistantsFormules.h"
#include "formula/qt/FFmlAssistant.h"

class QComboBox;
class QLabel;
class TtplBlocQRB;

class TFenFmlAssistantTable : public TFenFmlAssistant {
    Q_OBJECT
public:
    TFenFmlAssistantTable(QWidget* proprietaire, std::string* retour, const TModeleAssistant& modele,
                          const TListeTabStrings* zonesEcran = nullptr, const TListeTabStrings* zonesBDD = nullptr,
                          const TListeStrings* zonesAscii = nullptr);
    ~TFenFmlAssistantTable() override;

    const TModeleAssistant& Modele() const { return modele_; }
    // The widget of a control by position or by name (a QGroupBox of radio buttons, QLineEdit,
    // QCheckBox, QComboBox, QLabel or QPlainTextEdit); null when there is none.
    QWidget* Controle(int indice) const;
    QWidget* Controle(std::string_view nom) const;
    // The label standing before an edit box or a list; null when it has none.
    QLabel* LibelleDe(std::string_view nom) const;
    // The user's entries as the model reads them.
    TSaisieAssistant Saisie() const;
    // Applies the layout rules to the current choices.
    void AppliqueDisposition();

protected:
    void Compose(TCompositionAppel& appel) override;
    void ArgumentModifie(int indice) override;
    // After the user changed control `indice` (layout already applied).
    virtual void ControleModifie(int /*indice*/) {}

private:
    int Choix(int indice) const;
    void AjouteControle(const TControleAssistant& c, int indice);

    const TModeleAssistant& modele_;
    std::vector<QWidget*> controles_;
    std::vector<QLabel*> libelles_;
};

// #Var[: the known names of the dossier's global variables in an editable combo box.
class TFenFmlVarGlobale : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    // The names come from the current document and the dossier's QRB files
    // (ServiceFichiersQRBFormules).
    TFenFmlVarGlobale(QWidget* proprietaire, std::string* retour);
};

// #Compteur[: target table and field from the database description, the number of digits and
// its maximum, prefix and suffix written with the zones of the screens (or, in a scanner step,
// the fields of the target table).
class TFenFmlCompteur : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    // `zonesEcrans`: true unless the formula belongs to a scanner step.
    TFenFmlCompteur(QWidget* proprietaire, std::string* retour, bool zonesEcrans);
    ~TFenFmlCompteur() override;
    void OuvreArgument(int indice) override;
    void RemplitChamps();
    void MetAJourMaximum();

protected:
    void ControleModifie(int indice) override;

private:
    bool zonesEcrans_;
    std::unique_ptr<TListeTabStrings> zonesArgument_;
};

// #CodeBarre[: the kinds of bar codes and the alphanumeric fields of the step's tables.
class TFenFmlCodeBarre : public TFenFmlAssistantTable {
    Q_OBJECT
public:
    TFenFmlCodeBarre(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement);
};

// The QRB files of the open dossier, relative to its system\config folder. The default walks
// that folder for "*.qrb" files; the dossier manager may install its own list.
class ServiceFichiersQRBFormules {
public:
    virtual ~ServiceFichiersQRBFormules() = default;
    virtual std::vector<std::string> FichiersQRB();
};

// The program's wizards by call prefix, with what the opening editor gives each.
std::vector<std::pair<std::string, FabriqueAssistant>> AssistantsStandard();
// Registers them again (after a test replaced or removed some).
void InscritAssistantsStandard();
