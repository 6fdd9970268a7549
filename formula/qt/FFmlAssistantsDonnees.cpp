#include "formula/qt/FFmlAssistantsDonnees.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantsDonnees.h"
#include "formula/TextesDialogues.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

namespace {

// Fills a list of the window (its model keeps it sorted) and chooses the first item.
void Remplit(TFenFmlAssistantTable& fenetre, std::string_view nom, const std::vector<std::string>& elements,
             bool choisitPremier = true)
{
    auto* liste = static_cast<QComboBox*>(fenetre.Controle(nom));
    if (!liste)
        return;
    QStringList textes;
    for (const std::string& e : elements)
        textes << plat::VersQString(e);
    liste->clear();
    liste->addItems(textes);
    liste->model()->sort(0);
    liste->setCurrentIndex(choisitPremier && liste->count() ? 0 : -1);
}

std::vector<std::string> PremieresCellules(const TListeTabStrings* zones)
{
    std::vector<std::string> cellules;
    if (zones)
        for (int i = 0; i < zones->DonneNombre(); ++i)
            if (const std::string* c = zones->DonneCellule(i, 0))
                cellules.push_back(*c);
    return cellules;
}

} // namespace

TFenFmlZoneModifieeOk::TFenFmlZoneModifieeOk(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#ZoneModifieeOk["))
{
    Remplit(*this, "cboZoneATester", ZonesModifiables(StructureQRBCourante, GestionnaireBDD));
}

TFenFmlNbFichiersDansRepertoire::TFenFmlNbFichiersDansRepertoire(QWidget* proprietaire,
                                                                 const TListeTabStrings* zonesEcran, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#NbFichiersDansRepertoire["), zonesEcran)
{
    Remplit(*this, "cboObjetListe", ZonesListesFichiers(StructureQRBCourante));
}

TFenFmlAffFiltreAdditionnel::TFenFmlAffFiltreAdditionnel(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#FiltreEnCours["))
{
    Remplit(*this, "cboTraitements", ListesStandard(StructureQRBCourante));
}

TFenFmlComptageCube::TFenFmlComptageCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesBDD)
    : TFenFmlAssistantTable(proprietaire, retour, ModeleComptageCube())
{
    std::vector<std::string> colonnes{std::string()};
    for (std::string& c : PremieresCellules(zonesBDD))
        colonnes.push_back(std::move(c));
    Remplit(*this, "cboColonneACompter", colonnes);
}

TFenFmlTotalCube::TFenFmlTotalCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesEcran)
    : TFenFmlAssistantTable(proprietaire, retour, ModeleTotalCube())
{
    Remplit(*this, "cboColonneATotaliser", PremieresCellules(zonesEcran));
}

// --- Sub-count, sub-total, value retrieval

namespace {

constexpr int GenreSousComptage = 0, GenreSousTotal = 1, GenreRecupere = 2;

} // namespace

TFenFmlLignesContexte::TFenFmlLignesContexte(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                             const TtplBlocQRB* blocContexte, std::string* retour,
                                             const TModeleAssistant& modele, int genre)
    : TFenFmlAssistantTable(proprietaire, retour, modele), traitement_(traitement), genre_(genre)
{
    // The chooser is not sorted: item i stands for context i.
    auto* liste = static_cast<QComboBox*>(Controle(0));
    QStringList noms;
    for (const auto& [nom, bloc] : ContextesNormaux(StructureQRBCourante, traitement, blocContexte)) {
        noms << plat::VersQString(nom);
        contextes_.push_back(bloc);
    }
    {
        const QSignalBlocker bloque(liste);
        liste->addItems(noms);
        liste->setCurrentIndex(liste->count() ? 0 : -1);
    }
    RemplitZones();
}

TFenFmlLignesContexte::~TFenFmlLignesContexte() = default;

const TtplBlocQRB* TFenFmlLignesContexte::ContexteChoisi() const
{
    const int i = static_cast<const QComboBox*>(Controle(0))->currentIndex();
    return i >= 0 && i < static_cast<int>(contextes_.size()) ? contextes_[static_cast<size_t>(i)] : nullptr;
}

void TFenFmlLignesContexte::RemplitZones()
{
    if (genre_ == GenreSousComptage)
        return;
    const QString contexte = static_cast<QComboBox*>(Controle(0))->currentText();
    if (static_cast<QComboBox*>(Controle(0))->currentIndex() < 0)
        return;
    const QSignalBlocker bloque(Controle(1));
    Remplit(*this, genre_ == GenreSousTotal ? "cboZonesNumeriques" : "cboZonesARecuperer",
            ChampsContexte(StructureQRBCourante, traitement_, plat::DepuisQString(contexte), GestionnaireBDD,
                           genre_ == GenreSousTotal),
            false);
}

void TFenFmlLignesContexte::ControleModifie(int indice)
{
    if (indice == 0)
        RemplitZones();
}

void TFenFmlLignesContexte::OuvreArgument(int indice)
{
    const TtplBlocQRB* contexte = ContexteChoisi();
    if (!contexte)
        return;
    zonesFiltre_ = std::make_unique<TListeTabStrings>();
    contexte->RecenseZones(*zonesFiltre_, genre_ != GenreSousComptage, false, false, false);
    zonesFiltre_->TrieCroissant();
    ZonesEcran = zonesFiltre_.get();
    ZonesBDD = nullptr;
    ZonesAscii = nullptr;
    TFenFmlAssistantTable::OuvreArgument(indice);
}

TFenFmlSousComptage::TFenFmlSousComptage(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                         const TtplBlocQRB* blocContexte, std::string* retour)
    : TFenFmlLignesContexte(proprietaire, traitement, blocContexte, retour, *ModeleAssistant("#SousComptage["),
                            GenreSousComptage)
{
}

TFenFmlSousTotal::TFenFmlSousTotal(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                   const TtplBlocQRB* blocContexte, std::string* retour)
    : TFenFmlLignesContexte(proprietaire, traitement, blocContexte, retour, *ModeleAssistant("#SousTotal["),
                            GenreSousTotal)
{
}

TFenFmlRecupereValeur::TFenFmlRecupereValeur(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                             const TtplBlocQRB* blocContexte, std::string* retour)
    : TFenFmlLignesContexte(proprietaire, traitement, blocContexte, retour, *ModeleAssistant("#RecupereValeurRAM["),
                            GenreRecupere)
{
}

TFenFmlLignesEdition::TFenFmlLignesEdition(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                           const TModeleAssistant& modele)
    : TFenFmlAssistantTable(proprietaire, retour, modele)
{
    if (StructureQRBCourante && traitement)
        Tables = StructureQRBCourante->LitConfig(traitement, "TableBDD");
}

TFenFmlLignesEdition::~TFenFmlLignesEdition() = default;

void TFenFmlLignesEdition::OuvreArgument(int indice)
{
    champsFiltre_ = std::make_unique<TListeTabStrings>();
    if (GestionnaireBDD && !Tables.empty())
        GestionnaireBDD->ListeChampsDetailles(*champsFiltre_, Tables, false);
    ZonesEcran = nullptr;
    ZonesBDD = champsFiltre_.get();
    ZonesAscii = nullptr;
    TFenFmlAssistantTable::OuvreArgument(indice);
}

TFenFmlSousComptageBDD::TFenFmlSousComptageBDD(QWidget* proprietaire, std::string* retour,
                                               const TtplBlocQRB* traitement)
    : TFenFmlLignesEdition(proprietaire, retour, traitement, ModeleSousComptageEdition())
{
}

TFenFmlSousTotalBDD::TFenFmlSousTotalBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement)
    : TFenFmlLignesEdition(proprietaire, retour, traitement, ModeleSousTotalEdition())
{
    Remplit(*this, "cboChampCible", ChampsSousTotalEdition(StructureQRBCourante, traitement, GestionnaireBDD), false);
}

// --- Access certificate

namespace {

using namespace plat::litteraux;
constexpr std::string_view NomsPartieId[] = {"lblInfosChampId", "cboChampId", "memValeurId"};

std::string RepertoireDossier()
{
    return DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
}

} // namespace

TFenFmlCertificat::TFenFmlCertificat(QWidget* proprietaire, const TListeTabStrings* zonesEcran, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#CertificatAcces["), zonesEcran)
{
    MontrePartieId(false);
    RemplitListeQRB();
}

void TFenFmlCertificat::RemplitListeQRB()
{
    auto* liste = static_cast<QComboBox*>(Controle("cboNomQRB"));
    const QSignalBlocker bloque(liste);
    liste->clear();
    bool existe = false;
    const std::vector<std::string> fichiers = FichiersCertificat(RepertoireDossier(), &existe);
    if (!existe) {
        std::string message(std::string_view("Répertoire inexistant : ["_ansi));
        message += RepertoireConfig(RepertoireDossier());
        message += ']';
        plat::Messages().Information(textes::dialoguesfml::TitreApplication, message);
        return;
    }
    Remplit(*this, "cboNomQRB", fichiers, false);
}

void TFenFmlCertificat::MontrePartieId(bool visible)
{
    partieId_ = visible;
    for (const std::string_view nom : NomsPartieId) {
        Controle(nom)->setVisible(visible);
        if (QLabel* l = LibelleDe(nom))
            l->setVisible(visible);
    }
    BoutonArgument("btnValeurId")->setVisible(visible);
}

void TFenFmlCertificat::ChargeChampsId(const std::string& nom)
{
    static_cast<QComboBox*>(Controle("cboChampId"))->clear();
    Arguments[1].clear();
    ArgumentModifie(1);
    MontrePartieId(false);
    std::string chemin = RepertoireConfig(RepertoireDossier()) + "\\" + nom;
    std::replace(chemin.begin(), chemin.end(), '/', '\\');
    TStructureQRB document;
    if (!document.ChargeFichier(chemin))
        return;
    const TChampsCertificat champs = ChampsCertificat(&document, GestionnaireBDD);
    if (!champs.Visible)
        return;
    auto* liste = static_cast<QComboBox*>(Controle("cboChampId"));
    {
        const QSignalBlocker bloque(liste);
        Remplit(*this, "cboChampId", champs.Champs, false);
        liste->setCurrentIndex(champs.Choisi.empty() ? -1 : liste->findText(plat::VersQString(champs.Choisi)));
    }
    Arguments[1] = champs.Valeur;
    ArgumentModifie(1);
    MontrePartieId(true);
}

void TFenFmlCertificat::ControleModifie(int indice)
{
    // The layout shows every argument button again: the id part keeps its own state.
    MontrePartieId(partieId_);
    if (Controle(indice) == Controle("cboNomQRB"))
        ChargeChampsId(plat::DepuisQString(static_cast<QComboBox*>(Controle(indice))->currentText()));
}

void TFenFmlCertificat::OuvreArgument(int indice)
{
    ZonesBDD = nullptr;
    ZonesAscii = nullptr;
    TFenFmlAssistantTable::OuvreArgument(indice);
}
