#pragma once
// "Propriétés colonne": the kind and every setting of a simplified-list column's heading
// ("Entête": a label or an image) and body ("Corps": a field or an image), each in an embedded
// object inspector over a working zone. OK replaces the column's two zones; Cancel leaves them.
#include <memory>

#include "platform/qt/DialogueBase.h"
#include "zones/ParamValeurInspecteur.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class QWidget;
class TInspecteurObjets;
class TStructFenetreIntegree;
class TTableauZoneType;
class TtplBlocQRB;
struct TStructUneColonneAssistant;

class TFenAssistantSimplifieProprietes : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantSimplifieProprietes(QWidget* proprietaire, TtplBlocQRB* bloc, TStructFenetreIntegree* corps,
                                     TStructFenetreIntegree* entete, TStructUneColonneAssistant* colonne);
    ~TFenAssistantSimplifieProprietes() override;

    TInspecteurObjets* GrilleEntete = nullptr;
    TInspecteurObjets* GrilleCorps = nullptr;

protected:
    bool ValideOk() override;

private:
    struct TPage;
    // The working zone of the page's chosen kind (null without a choice).
    TTableauZoneType* ZoneChoisie(const TPage& p) const;
    void ConstruitGrille(TPage& p);

    TStructUneColonneAssistant* colonne_;
    std::unique_ptr<TPage> entete_, corps_;
    std::unique_ptr<TTableauZoneType> corpsLibelle_;   // built, never offered

    // The controls, each named after its field.
    QTabWidget* pgcPages = nullptr;
    QComboBox* cboColonneTitre = nullptr;
    QComboBox* cboColonneContenu = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

extern TFenAssistantSimplifieProprietes* FenAssistantSimplifieProprietes;
