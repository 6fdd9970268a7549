#pragma once
// "Assistant Graphique": every setting of a chart zone's record, on three tabs ("Général",
// "Séries", "Légende"), with a preview drawn from the current settings. The record is read by the
// constructor and written by OK only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "inspector/ProprietesGraphe.h"
#include "inspector/SourcesGraphe.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TDialogueCouleurSysteme;
class TApercuGraphe;
class TChoixColonneGraphe;
class TPastilleCouleur;
class TStructFenetreIntegree;
class TStructureGraphique;
class TtplBlocQRB;

class TFenPtesGraphe : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `couleurSysteme` opens the system colour dialog of the colour swatches.
    TFenPtesGraphe(QWidget* proprietaire, TtplBlocQRB* bloc, TStructFenetreIntegree* surface,
                   TStructureGraphique* graphique, TDialogueCouleurSysteme& couleurSysteme);
    ~TFenPtesGraphe() override;

    // The settings as OK would write them, into `g` (the preview draws from them).
    void EcritDans(TStructureGraphique& g) const;

    QLineEdit *edtTitre = nullptr, *edtTitreAxeX = nullptr, *edtTitreAxeY = nullptr;
    QLineEdit *edtValeurMin = nullptr, *edtValeurMax = nullptr;
    QCheckBox *cacOmbre = nullptr, *cacBordure = nullptr, *cacAfficherDonnees = nullptr, *cacAfficherValeurs = nullptr,
              *cacAfficherPourcents = nullptr, *cacAfficherObjectif = nullptr, *cacEtiquettesVisibles = nullptr;
    QCheckBox *cacFunnelInverse = nullptr, *cacFunnelHauteur = nullptr, *cacFunnelLargeur = nullptr;
    QLineEdit *edtDecimales = nullptr, *edtUnite = nullptr, *edtAngle = nullptr;
    // Séries: sources.
    QRadioButton *radSourceListe = nullptr, *radSourceFormulaire = nullptr;
    QLineEdit *edtColonneEtiquette = nullptr, *edtColonneValeurs2 = nullptr, *edtColonneValeurs3 = nullptr;
    QComboBox *cboColonneEtiquette = nullptr, *cboColonneValeurs2 = nullptr, *cboColonneValeurs3 = nullptr;
    QPushButton *btnAjouterSerie = nullptr, *btnModifierSerie = nullptr, *btnSupprimerSerie = nullptr;
    QLineEdit *edtNombreSeries = nullptr, *edtNombreEtiquettes = nullptr;
    // Séries: gauge.
    QLineEdit *edtEtiquetteJauge = nullptr, *edtValeurJauge = nullptr, *edtNbDivisions = nullptr;
    std::array<QLineEdit*, 4> edtBornes{};            // boundaries 1 … 4
    std::array<QCheckBox*, 4> cacIntervalles{};       // intervals 2 … 5
    std::array<TPastilleCouleur*, 5> pstIntervalles{};
    // Séries: progress.
    QLineEdit *edtEtiquetteProgress = nullptr, *edtValeurReelle = nullptr, *edtObjectif = nullptr;
    TPastilleCouleur *pstCouleurJauge = nullptr, *pstTexteJauge = nullptr, *pstCouleurObjectif = nullptr;
    QComboBox *cboTransparenceJauge = nullptr, *cboTailleJauge = nullptr, *cboTransparenceObjectif = nullptr;
    QRadioButton *radLegendeVertical = nullptr, *radLegendeHorizontal = nullptr;
    QPushButton *btnOk = nullptr, *btnAnnuler = nullptr;

protected:
    bool ValideOk() override;

private:
    struct TIntervalleQt;   // the controls of one gauge interval

    QWidget* CreeGeneral();
    QWidget* CreeSeries();
    QWidget* CreeListe();
    QWidget* CreeFormulaire();
    QWidget* CreeJauge();
    QWidget* CreeProgress();
    QWidget* CreeLegende();
    // A read-only formula field with its "..." button, in `ligne` of a grid.
    QLineEdit* ChampFormule(const char* nom, QWidget* parent);
    void Ouvre();
    std::string Type() const;
    void TypeChange();
    void AppliquePresentation();
    void AppliqueIntervalles();
    void CopieMinMax();
    void RemplitColonnes(const std::string& liste);
    void AfficheSerie(int i);
    void AjouteSerie();
    void ModifieSerie();
    void SupprimeSerie();
    bool EditeSerie(graphe::TSerie& s);
    void AfficheTableau();
    bool AjusteTableau();
    void ModifieLigneTableau();
    void RenommeSerie(int colonne);
    void RedessineApercu();

    TtplBlocQRB* bloc_;
    TStructFenetreIntegree* surface_;
    TDialogueCouleurSysteme& couleurSysteme_;
    TStructureGraphique* graphique_;
    TListeTabStrings zones_;
    std::vector<std::unique_ptr<graphe::TSerie>> series_;   // in step with lstSeries
    graphe::TTableauManuel tableau_;         // shown in lstTableau
    graphe::TCasesIntervalles cases_{};
    TChoixColonneGraphe *choixEtiquette_ = nullptr, *choixValeurs2_ = nullptr, *choixValeurs3_ = nullptr;
    std::vector<std::unique_ptr<TIntervalleQt>> intervalles_;
    QLineEdit* edtMinJauge_ = nullptr;
    QLabel* lblSousType_ = nullptr;
    QLabel* lblAucuneLegende_ = nullptr;
    QWidget *pnlLegende_ = nullptr, *pnlSource_ = nullptr, *pnlListe_ = nullptr, *pnlFormulaire_ = nullptr,
            *pnlJauge_ = nullptr, *pnlProgress_ = nullptr, *pnlBulle_ = nullptr;
    std::vector<QWidget*> axes_, angle_, minMax_, textePourcents_, decimales_, funnel_, objectif_;

    // The controls, each named after its field.
    QTabWidget* pgcOnglets = nullptr;
    // Général.
    QComboBox* cboTypeGraphe = nullptr;
    QComboBox* cboSousTypeGraphe = nullptr;
    TPastilleCouleur* pstCouleurFond = nullptr;
    TPastilleCouleur* pstTextePourcents = nullptr;
    QComboBox* cboTaillePourcents = nullptr;
    TApercuGraphe* Apercu = nullptr;
    QComboBox* cboListeStandard = nullptr;
    QTreeWidget* lstSeries = nullptr;
    QTreeWidget* lstTableau = nullptr;
    QPushButton* btnModifierTableau = nullptr;
    QCheckBox* cacObjectif = nullptr;
    // Légende.
    QComboBox* cboLegende = nullptr;
    QCheckBox* cacBordureLegende = nullptr;
};

extern TFenPtesGraphe* FenPtesGraphe;

// Registers the dialog as the editor of the inspector's "Graphes" rows.
void EnregistreEditeurGraphe();
