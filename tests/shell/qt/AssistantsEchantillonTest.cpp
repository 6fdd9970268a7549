// The creation wizards of the shipped models, run from the main window on a copy of the sample
// (scripts/run.sh): File > New with the real script engine, its real dialogs answered as a user
// would, zones measured on the real design windows; then what the files hold and how the new
// screen shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FChoixUneTable.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "models/MoteurScript.h"
#include "models/qt/DialoguesScriptQt.h"
#include "models/qt/FenAssistantChoixCondition.h"
#include "models/qt/FenAssistantCreationDossierComposant.h"
#include "models/qt/FenAssistantCreationChamps.h"
#include "models/qt/FenAssistantCreationFichierQRB.h"
#include "models/qt/FenAssistantParamVariable.h"
#include "models/qt/FenAssistantSelectionFichierQRB.h"
#include "models/qt/FenAssistantMessage.h"
#include "models/qt/FenAssocierChampBDD.h"
#include "models/qt/FenChoixComposant.h"
#include "models/qt/FenCreationBoutonAppelant.h"
#include "inspector/qt/FAssistantID.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "shell/qt/FenChoixNouveauQRB.h"
#include "shell/qt/FenPrinc.h"
#include "support/AttenteGui.h"
#include "support/EncreTexte.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tasks/StructTplLien.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/VeilleModale.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/InscriptionControles.h"

namespace {

namespace fs = std::filesystem;

const fs::path Echantillon = (vttest::DataDir() / ".." / ".." / "samples").lexically_normal();

// Clicks a button once the handler that found its dialog has returned.
void Clique(QPushButton* b)
{
    QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
}

void ChoisitTexte(QListWidget* liste, const QString& texte)
{
    const auto trouves = liste->findItems(texte, Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty()) << texte.toStdString();
    liste->setCurrentItem(trouves.front());
}

void ChoisitTexte(QComboBox* liste, const QString& texte)
{
    const int i = liste->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    liste->setCurrentIndex(i);
}

// In the fields wizard, adds each of `champs` (rows of the available fields) to the screen,
// switches the rows of `combos` from an input to a combo box, then presses OK.
void AjouteChamps(TFenAssistantCreationChamps* d, std::initializer_list<const char*> champs,
                  std::initializer_list<const char*> combos = {})
{
    for (const char* champ : champs) {
        auto* disponibles = vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles");
        const auto trouves = disponibles->findItems(champ, Qt::MatchExactly);
        EXPECT_FALSE(trouves.isEmpty()) << champ;
        disponibles->clearSelection();
        if (!trouves.isEmpty())
            trouves.front()->setSelected(true);
        vttest::Enfant<QPushButton>(d, "btnAjouterVisuelEvt")->click();
    }
    auto* choisis = vttest::Enfant<QTreeWidget>(d, "lstChampsBDD");
    for (const char* champ : combos) {
        const auto trouves = choisis->findItems(champ, Qt::MatchExactly);
        EXPECT_FALSE(trouves.isEmpty()) << champ;
        if (trouves.isEmpty())
            continue;
        choisis->clearSelection();
        choisis->setCurrentItem(trouves.front());
        vttest::Enfant<QPushButton>(d, "btnTransformeTypeObjet")->click();
    }
    Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
}

// The keys of a zone line ("[Type=...,Left=0,...]"), values as written.
std::map<std::string, std::string> Cles(const std::string& ligne)
{
    std::map<std::string, std::string> cles;
    const size_t debut = ligne.find('['), fin = ligne.rfind(']');
    if (debut == std::string::npos || fin == std::string::npos)
        return cles;
    size_t i = debut + 1;
    while (i < fin) {
        size_t j = i;
        while (j < fin && (ligne[j] != ',' || ligne[j - 1] == '\\'))
            ++j;
        const std::string paire = ligne.substr(i, j - i);
        const size_t egal = paire.find('=');
        if (egal != std::string::npos)
            cles[paire.substr(0, egal)] = paire.substr(egal + 1);
        i = j + 1;
    }
    return cles;
}

int Entier(const std::map<std::string, std::string>& cles, const char* cle)
{
    const auto i = cles.find(cle);
    return i == cles.end() ? -1 : std::stoi(i->second);
}

// The zone lines of a file (those of every form), in order.
std::vector<std::map<std::string, std::string>> LignesZones(const std::string& contenu)
{
    std::vector<std::map<std::string, std::string>> lignes;
    size_t i = 0;
    while (i < contenu.size()) {
        size_t fin = contenu.find('\n', i);
        if (fin == std::string::npos)
            fin = contenu.size();
        const std::string ligne = contenu.substr(i, fin - i);
        if (ligne.find("[Type=") != std::string::npos)
            lignes.push_back(Cles(ligne));
        i = fin + 1;
    }
    return lignes;
}

// The keys of the header of the first form of a file ("[tpl_formulaire:Hauteur=370]").
std::map<std::string, std::string> EnteteFormulaire(const std::string& contenu)
{
    const size_t debut = contenu.find("[tpl_formulaire");
    const size_t fin = contenu.find(']', debut);
    if (debut == std::string::npos || fin == std::string::npos)
        return {};
    const std::string entete = contenu.substr(debut, fin - debut);
    const size_t separateur = entete.find(':');
    return separateur == std::string::npos ? std::map<std::string, std::string>{}
                                           : Cles("[" + entete.substr(separateur + 1) + "]");
}

// A rectangle by its edges.
struct Boite {
    int g, h, d, b;
};

bool SeChevauchent(const Boite& a, const Boite& b)
{
    return a.g < b.d && b.g < a.d && a.h < b.b && b.h < a.b;
}

// A field of a generated form: its zone's identifier and type word, and its label's text.
struct ChampFiche {
    const char* id;
    const char* type;
    const char* libelle;
};

class AssistantsEchantillon : public ::testing::Test {
protected:
    void SetUp() override
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        fs::copy(Echantillon / "base", copie / "base", fs::copy_options::recursive);
        fs::copy(Echantillon / "home", copie / "home", fs::copy_options::recursive);
        if (const char* h = std::getenv("VANTORTOOL_HOME"))
            ancienHome_ = h;
        ::setenv("VANTORTOOL_HOME", (copie / "home").string().c_str(), 1);
        const std::string parametres = (copie / "home" / "VantorTool-builder.ini").string();
        vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + (copie / "base").string() + "\r\n");
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        fen->resize(1000, 700);
        fen->show();
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
        ASSERT_NE(fen->Controleur().Gestionnaire(), nullptr);
        // As the sample starts: the customer form open.
        fen->OuvreQRB(Config("ecrans/client_fiche.qrb"), "ecrans\\client_fiche.qrb");
        ASSERT_NE(StructureQRBCourante, nullptr);
    }
    void TearDown() override
    {
        fen.reset();
        fenInstallee.reset();
        StructureQRBCourante = nullptr;
        if (ancienHome_)
            ::setenv("VANTORTOOL_HOME", ancienHome_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }

    std::string Config(const std::string& relatif) const
    {
        return (copie / "base" / "dossiers" / dossier / "system" / "config" / relatif).string();
    }

    // The dossier chosen in the main window's dossier list.
    void ChoisitDossier(const char* nom)
    {
        vttest::VeilleModale veille;
        auto* liste = vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne");
        const int i = liste->findText(nom);
        ASSERT_GE(i, 0) << nom;
        liste->setCurrentIndex(i);
        emit liste->activated(i);
        ASSERT_EQ(fen->Controleur().NomDossierCourant(), nom);
        EXPECT_EQ(veille.ouvertes, std::vector<std::string>{});
        dossier = nom;
    }

    // The widget with the focus once the step `d` shows; the step's first input is awaited.
    static QWidget* Focus(QWidget* d)
    {
        const auto dansEtape = [d] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == d; };
        EXPECT_TRUE(vttest::Attends(dansEtape)) << "the focus in " << d->metaObject()->className();
        return QApplication::focusWidget();
    }

    // File > New > Nouveau traitement > Panneau central > `modele`, the new file named `nom`;
    // `etapes` answers the script's dialogs. Gives the dialogs opened, by class.
    std::vector<std::string> NouveauTraitement(const char* modele, const char* nom,
                                               const std::function<bool(QWidget*)>& etapes)
    {
        vttest::VeilleModale veille([&](QWidget* w) {
            if (auto* d = qobject_cast<TFenChoixNouveauQRB*>(w)) {
                ChoisitTexte(vttest::Enfant<QListWidget>(*d, "lstChoixTraitements"), QStringLiteral("Panneau central"));
                Clique(vttest::Enfant<QPushButton>(*d, "btnOK"));
                return true;
            }
            if (auto* d = qobject_cast<TFenChoixTypeTrtCentral*>(w)) {
                ChoisitTexte(vttest::Enfant<QListWidget>(*d, "lstChoixTraitements"), QString::fromUtf8(modele));
                Clique(vttest::Enfant<QPushButton>(*d, "btnOK"));
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantCreationFichierQRB*>(w)) {
                // The name is typed at once: the step opens with the focus in its name box.
                QWidget* f = Focus(d);
                EXPECT_EQ(f ? f->objectName().toStdString() : std::string(), "edtNomFichierQRB");
                auto* boite = vttest::Enfant<QLineEdit>(d, "edtNomFichierQRB");
                QTest::keyClicks(f ? f : d, QString::fromUtf8(nom));
                EXPECT_EQ(boite->text(), QString::fromUtf8(nom));
                boite->setText(QString::fromUtf8(nom));   // the test goes on whatever the focus
                Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
                return true;
            }
            return etapes(w);
        });
        vttest::Commande(*fen, "NouveauTraitement")->trigger();
        EXPECT_TRUE(veille.restees.empty()) << "dialog left open: " << veille.restees.front();
        return veille.ouvertes;
    }

    // "Fiche avec liste" named `nom` (code `code`) on `table` alone, the tables the model
    // proposes taken out, opened by the customer list and sorted on `tri`, with `champs` chosen
    // in order and the rows of `combos` made combo boxes. Gives the file written.
    std::string CreeFiche(const char* nom, const char* code, const char* table,
                          std::initializer_list<const char*> champs, std::initializer_list<const char*> combos,
                          const char* tri)
    {
        NouveauTraitement("Fiche avec liste", nom, [&](QWidget* w) {
            if (auto* d = qobject_cast<TFenChoixTables*>(w)) {
                auto* choisies = vttest::Enfant<QListWidget>(*d, "lstTablesSelectionnees");
                while (choisies->count() > 0) {
                    choisies->setCurrentRow(0);
                    vttest::Enfant<QPushButton>(*d, "btnSupprimer")->click();
                }
                ChoisitTexte(vttest::Enfant<QListWidget>(*d, "lstTablesDisponibles"), QString::fromUtf8(table));
                vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
                QWidget* f = Focus(d);
                QTest::keyClick(f ? f : d, Qt::Key_Return);
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantParamVariable*>(w)) {
                const bool estCode = vttest::Enfant<QLabel>(d, "blocInfos")->text().startsWith(QStringLiteral("Code"));
                QWidget* f = Focus(d);
                QTest::keyClicks(f ? f : d, QString::fromUtf8(estCode ? code : nom));
                QTest::keyClick(f ? f : d, Qt::Key_Return);
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantSelectionFichierQRB*>(w)) {
                ChoisitTexte(vttest::Enfant<QComboBox>(d, "cboFichierQrbSaisie"), QStringLiteral("ecrans/clients_liste.qrb"));
                Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantCreationChamps*>(w)) {
                AjouteChamps(d, champs, combos);
                return true;
            }
            if (auto* d = qobject_cast<TFenAssocierChampBDD*>(w)) {
                ChoisitTexte(vttest::Enfant<QComboBox>(d, "cboValeur1"), QString::fromUtf8(tri));
                Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
                return true;
            }
            return false;
        });
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
        return vttest::ReadBytes(Config(std::string(nom) + ".qrb"));
    }

    // The form written as `ecrit` and open on its design window holds `champs` in order, then
    // the hidden key `cle`. Each zone is as wide as a zone of its kind made for it on that window
    // (narrower only to end at the edge of the model's window, 720 pixels right of the strip)
    // and at least as high; each field has its label on its row, left of it (a check box carries
    // it); rows follow one below the other and no two zones meet, neither in the lines written
    // nor on the window. The header keeps the model's keys but the height, which holds every row.
    void VerifieFiche(const std::string& ecrit, const std::vector<ChampFiche>& champs, const char* cle)
    {
        const auto lignes = LignesZones(ecrit);
        ASSERT_NE(StructureQRBCourante, nullptr);
        std::vector<TFormulaireQRB*> formulaires;
        StructureQRBCourante->RecenseFormulaires(formulaires);
        ASSERT_EQ(formulaires.size(), 1u);
        TFenetreIntegree* fenetre = formulaires[0]->Fenetre;
        ASSERT_TRUE(fenetre && formulaires[0]->Surface);
        // A copy: the sizes measured below add zones to the window.
        const std::vector<TTableauZoneType*> zones = formulaires[0]->Surface->DonneListeZones();
        ASSERT_EQ(zones.size(), lignes.size()) << ecrit;
        ASSERT_EQ(lignes.back().at("Id"), cle) << ecrit;
        EXPECT_EQ(lignes.back().at("Systeme"), "Oui");

        // Content rectangles as written, outer rectangles as drawn, of every visible zone.
        std::vector<Boite> ecrites, dessinees;
        int basEcrit = 0, basDessine = 0;
        for (size_t i = 0; i + 1 < lignes.size(); ++i) {
            const auto& l = lignes[i];
            const TAdvControle* c = zones[i]->Controle;
            ASSERT_NE(c, nullptr);
            const int g = Entier(l, "Left"), h = Entier(l, "Top");
            ecrites.push_back({g, h, g + Entier(l, "Width"), h + Entier(l, "Height")});
            dessinees.push_back({c->DonneGauche(), c->DonneHaut(), c->DonneGauche() + c->DonneLargeurTotale(),
                                 c->DonneHaut() + c->DonneHauteurTotale()});
            basEcrit = std::max(basEcrit, h + Entier(l, "Height") + c->DonneHauteurTotale() - c->DonneHauteurContenu());
            basDessine = std::max(basDessine, dessinees.back().b);
            EXPECT_GE(c->DonneGauche(), fenetre->LargeurBande) << ecrit;
            EXPECT_LE(dessinees.back().d, fenetre->DonneLargeur()) << ecrit;
        }
        for (size_t i = 0; i < ecrites.size(); ++i)
            for (size_t j = i + 1; j < ecrites.size(); ++j) {
                EXPECT_FALSE(SeChevauchent(ecrites[i], ecrites[j])) << "lines " << i << " and " << j << "\n" << ecrit;
                EXPECT_FALSE(SeChevauchent(dessinees[i], dessinees[j])) << "zones " << i << " and " << j;
            }

        int hautPrecedent = -1;
        for (const ChampFiche& champ : champs) {
            SCOPED_TRACE(champ.id);
            const auto trouve = std::find_if(lignes.begin(), lignes.end(), [&](const auto& l) {
                return l.count("Id") && l.at("Id") == champ.id;
            });
            ASSERT_NE(trouve, lignes.end()) << ecrit;
            const size_t k = static_cast<size_t>(trouve - lignes.begin());
            const auto& z = *trouve;
            EXPECT_EQ(z.at("Type"), champ.type);
            EXPECT_GT(Entier(z, "Top"), hautPrecedent);
            hautPrecedent = Entier(z, "Top");
            // Its label.
            if (std::string(champ.type) == "OBJET_CASE_A_COCHER_HTML") {
                EXPECT_EQ(z.count("Texte|FR") ? z.at("Texte|FR") : std::string(), champ.libelle);
            } else {
                ASSERT_GT(k, 0u);
                const auto& libelle = lignes[k - 1];
                EXPECT_EQ(libelle.at("Type"), "OBJET_LIBELLE_HTML");
                EXPECT_EQ(libelle.count("Texte|FR") ? libelle.at("Texte|FR") : std::string(), champ.libelle);
                EXPECT_EQ(Entier(libelle, "Top"), Entier(z, "Top"));
                EXPECT_LT(Entier(libelle, "Left") + Entier(libelle, "Width"), Entier(z, "Left"));
                const std::string texte = champ.libelle;
                const TTableauZoneType* mesure = fenetre->AjouteZoneDimensionnee(ZONE_LIBELLE, 0, 0, nullptr, &texte);
                ASSERT_TRUE(mesure && mesure->Controle);
                EXPECT_EQ(Entier(libelle, "Width"), mesure->Controle->DonneLargeurContenu());
                EXPECT_EQ(Entier(libelle, "Height"), mesure->Controle->DonneHauteurContenu());
                VerifieLibelleEntier(*zones[k - 1]->Controle, *zones[k]->Controle);
            }
            // Its size: what a zone of its kind gets, narrower only to end at the window's edge
            // (a check box is as wide as its text).
            const std::string id = champ.id;
            const TTableauZoneType* mesure = fenetre->AjouteZoneDimensionnee(zones[k]->CodeType, 0, 0, &id, nullptr);
            ASSERT_TRUE(mesure && mesure->Controle);
            const TAdvControle* c = zones[k]->Controle;
            const int bords = c->DonneLargeurTotale() - c->DonneLargeurContenu();
            const int droite = Entier(z, "Left") + Entier(z, "Width") + bords;
            EXPECT_GT(Entier(z, "Width"), 0);
            EXPECT_GE(Entier(z, "Height"), mesure->Controle->DonneHauteurContenu());
            EXPECT_LE(droite, 720);
            if (zones[k]->CodeType != ZONE_CASE_A_COCHER &&
                Entier(z, "Width") != mesure->Controle->DonneLargeurContenu()) {
                EXPECT_LT(Entier(z, "Width"), mesure->Controle->DonneLargeurContenu());
                EXPECT_EQ(droite, 720);
            }
        }

        // The header: the model's form has no keys; the height written holds every row, and the
        // window shows them all.
        const auto entete = EnteteFormulaire(ecrit);
        for (const auto& [cle, valeur] : entete)
            EXPECT_EQ(cle, "Hauteur") << valeur;
        EXPECT_GE(Entier(entete, "Hauteur"), basEcrit) << ecrit;
        EXPECT_GE(fenetre->DonneHauteurUtile() + fenetre->HauteurPanneauHaut, basDessine);
    }

    // The label `libelle` draws its text whole and on one line, as it draws it with 200 pixels to
    // spare, and the zone `zone` of its row starts after it, 5 pixels right of its box.
    static void VerifieLibelleEntier(TAdvControle& libelle, const TAdvControle& zone)
    {
        auto* w = dynamic_cast<QWidget*>(&libelle);
        ASSERT_NE(w, nullptr);
        const QRect dessinee = vttest::EncreDessinee(*w);
        const int largeur = libelle.DonneLargeurContenu();
        libelle.AffecteLargeurContenu(largeur + 200);
        const QRect auLarge = vttest::EncreDessinee(*w);
        libelle.AffecteLargeurContenu(largeur);
        ASSERT_FALSE(dessinee.isEmpty());
        EXPECT_EQ(dessinee.size(), auLarge.size()) << libelle.DonneTexte() << ": content width " << largeur;
        EXPECT_EQ(libelle.DonneGauche() + libelle.DonneLargeurTotale() + 5, zone.DonneGauche()) << libelle.DonneTexte();
    }

    // What the design surface draws of the open list screen: the texts of the labels of its
    // column strip that show, each with an area inside the strip's view, the strip being below
    // the screen's header bar.
    std::vector<std::string> ColonnesDessinees() const
    {
        QWidget* page = vttest::Enfant<QScrollArea>(*fen, "Container")->widget();
        if (!page)
            return {};
        int basBarre = -1;
        // The bars have no meta-object of their own: findChildren would give every frame.
        for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (const auto* barre = dynamic_cast<const TBuilderPanel*>(w); barre && barre->isVisible())
                if (const TGeneriqueQRB* e = barre->DonneElement();
                    e && e->Type == QRB_BLOC && CommeElement<TtplBlocQRB>(e)->Nom == "tpl_traitement")
                    basBarre = barre->geometry().bottom();
        EXPECT_GE(basBarre, 0) << "the screen's header bar";
        std::vector<std::string> colonnes;
        for (const QScrollArea* bande : page->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
            if (!bande->isVisible() || !bande->widget())
                continue;
            EXPECT_GT(bande->y(), basBarre);
            const QRect vue(bande->widget()->mapFrom(bande->viewport(), QPoint(0, 0)), bande->viewport()->size());
            for (const QLabel* l : bande->widget()->findChildren<QLabel*>())
                if (l->isVisible() && !l->geometry().intersected(vue).isEmpty())
                    colonnes.push_back(l->text().trimmed().toStdString());
        }
        return colonnes;
    }

    vttest::TempDir copie;
    std::string dossier = "demo";
    std::optional<std::string> ancienHome_;

    // The services of the program (shell/app/main.cpp) that these wizards use.
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur concepteur;
    plat::ServiceInstalle<TServicesSurfaceQRB> concepteurInstalle{&concepteur};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    TServicesCreationZonesQt creationZones;
    TServicesGestionnaireQt gestion{TServicesSurface{registre, creationZones}};
    plat::ServiceInstalle<TServicesGestionnaire> gestionInstallee{&gestion};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TDialoguesScriptQt dialogues{plat::Service<TDialoguesAssistantID>(),
                                 [this] { return static_cast<QWidget*>(fen.get()); },
                                 [](std::string_view cle) { return TrouveOuCreeLien(cle, true); }};
    TMoteurScriptModele moteur{dialogues};
    plat::ServiceInstalle<TServiceScriptModele> moteurInstalle{&moteur};
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

// "Fiche avec liste" on clients, opened by the customer list, with NOM, VILLE and COURRIEL, as a
// user goes: the tables step proposes the tables as the dossier spells them and Return goes on
// with the tables kept; each one-line step takes what is typed at once. The list's table is
// found (no warning), and each field gets its label at the left and an input as wide as its
// field, 5 pixels right of its label, the next row 5 pixels below the input; an
// input wider than the room left is kept inside the window; on the design window the zones of
// one row never meet those of another.
TEST_F(AssistantsEchantillon, FormWithListWritesEachFieldAsAVisibleLabelAndInputOneRowBelowTheOther)
{
    std::vector<std::string> proposees, gardees, focus;
    std::vector<QString> tapes;
    messages.reponses = {true};
    const std::vector<std::string> ouvertes = NouveauTraitement("Fiche avec liste", "fiche_test", [&](QWidget* w) {
        if (auto* d = qobject_cast<TFenChoixTables*>(w)) {
            // The model proposes clients and commandes: clients alone is kept, then Return.
            auto* choisies = vttest::Enfant<QListWidget>(*d, "lstTablesSelectionnees");
            for (int i = 0; i < choisies->count(); ++i)
                proposees.push_back(choisies->item(i)->text().toStdString());
            QWidget* f = Focus(d);
            const auto commandes = choisies->findItems(QStringLiteral("commandes"), Qt::MatchExactly);
            if (!commandes.isEmpty()) {
                choisies->setCurrentItem(commandes.front());
                vttest::Enfant<QPushButton>(*d, "btnSupprimer")->click();
            }
            QTest::keyClick(f ? f : d, Qt::Key_Return);
            for (int i = 0; i < choisies->count(); ++i)
                gardees.push_back(choisies->item(i)->text().toStdString());
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantParamVariable*>(w)) {
            const bool code = vttest::Enfant<QLabel>(d, "blocInfos")->text().startsWith(QStringLiteral("Code"));
            QWidget* f = Focus(d);
            focus.push_back(f ? f->objectName().toStdString() : std::string());
            QTest::keyClicks(f ? f : d, code ? QStringLiteral("CLIENT") : QStringLiteral("Fiche client"));
            tapes.push_back(vttest::Enfant<QLineEdit>(d, "edtParametre")->text());
            QTest::keyClick(f ? f : d, Qt::Key_Return);
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantSelectionFichierQRB*>(w)) {
            ChoisitTexte(vttest::Enfant<QComboBox>(d, "cboFichierQrbSaisie"), QStringLiteral("ecrans/clients_liste.qrb"));
            Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantCreationChamps*>(w)) {
            AjouteChamps(d, {"CLIENTS.NOM", "CLIENTS.VILLE", "CLIENTS.COURRIEL"});
            return true;
        }
        if (auto* d = qobject_cast<TFenAssocierChampBDD*>(w)) {
            ChoisitTexte(vttest::Enfant<QComboBox>(d, "cboValeur1"), QStringLiteral("CLIENTS.NOM"));
            Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
            return true;
        }
        return false;
    });
    EXPECT_EQ(proposees, (std::vector<std::string>{"clients", "commandes"}));
    EXPECT_EQ(gardees, std::vector<std::string>{"clients"});
    EXPECT_EQ(focus, (std::vector<std::string>{"edtParametre", "edtParametre"}));
    EXPECT_EQ(tapes, (std::vector<QString>{QStringLiteral("Fiche client"), QStringLiteral("CLIENT")}));
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"TFenChoixNouveauQRB", "TFenChoixTypeTrtCentral",
                                                  "TFenAssistantCreationFichierQRB", "TFenChoixTables",
                                                  "TFenAssistantParamVariable", "TFenAssistantParamVariable",
                                                  "TFenAssistantSelectionFichierQRB", "TFenAssistantCreationChamps",
                                                  "TFenAssocierChampBDD"}));
    // The code CLIENT makes the key of the customer form: "Oui" to the free key proposed.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              "La cl\xE9 <FICHE_CLIENT> du nouveau traitement est d\xE9j\xE0 celle d'un traitement du fichier "
              "<ecrans/client_fiche.qrb>.\n\nDonner au nouveau traitement la cl\xE9 libre <FICHE_CLIENT_2> ?");

    const std::string ecrit = vttest::ReadBytes(Config("fiche_test.qrb"));
    ASSERT_FALSE(ecrit.empty());
    EXPECT_NE(ecrit.find("NomCle=FICHE_CLIENT_2\r\n"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("TraitementAppelant=ecrans/clients_liste.qrb"), std::string::npos) << ecrit;
    const auto lignes = LignesZones(ecrit);
    // Label and input of each field in the order chosen, then the hidden key.
    ASSERT_EQ(lignes.size(), 7u) << ecrit;
    const char* const champs[] = {"CLIENTS.NOM", "CLIENTS.VILLE", "CLIENTS.COURRIEL"};
    // The model's window is 720 pixels wide (zone lines count from the right of its strip).
    const int gauche = 0, droite = 720;
    int haut = 10;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(champs[k]);
        const auto& libelle = lignes[static_cast<size_t>(2 * k)];
        const auto& saisie = lignes[static_cast<size_t>(2 * k + 1)];
        EXPECT_EQ(libelle.at("Type"), "OBJET_LIBELLE_HTML");
        EXPECT_EQ(saisie.at("Type"), "OBJET_SAISIE_HTML");
        EXPECT_EQ(saisie.at("Id"), champs[k]);
        EXPECT_EQ(Entier(libelle, "Left"), gauche);
        EXPECT_EQ(Entier(libelle, "Top"), haut);
        EXPECT_EQ(Entier(saisie, "Top"), haut);
        EXPECT_GT(Entier(libelle, "Width"), 0);
        EXPECT_GT(Entier(libelle, "Height"), 0);
        const int aDroiteDuLibelle = gauche + Entier(libelle, "Width") + 5;
        // Beside its label; an input too wide for the rest of the row ends at the window's edge.
        EXPECT_EQ(Entier(saisie, "Left"), aDroiteDuLibelle);
        EXPECT_GE(Entier(saisie, "Left"), gauche);
        EXPECT_LE(Entier(saisie, "Left") + Entier(saisie, "Width"), droite);
        EXPECT_GT(Entier(saisie, "Height"), 0);
        EXPECT_GE(Entier(saisie, "Height"), Entier(libelle, "Height"));
        haut += Entier(saisie, "Height") + 5;
    }
    EXPECT_EQ(lignes[6].at("Id"), "CLIENTS.ID_CLIENTS");
    EXPECT_EQ(lignes[6].at("Systeme"), "Oui");

    // The new screen is open: each input as wide as its field's size plus one letters "X" in
    // its own font (NOM and VILLE 50, COURRIEL 100), no wider than what the model's window (720
    // pixels) leaves right of its label, and no two rows meet.
    ASSERT_NE(StructureQRBCourante, nullptr);
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    ASSERT_EQ(formulaires.size(), 1u);
    ASSERT_NE(formulaires[0]->Surface, nullptr);
    const std::vector<TTableauZoneType*>& zones = formulaires[0]->Surface->DonneListeZones();
    ASSERT_EQ(zones.size(), 7u);
    const int tailles[] = {50, 50, 100};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(champs[k]);
        const TAdvControle* libelle = zones[static_cast<size_t>(2 * k)]->Controle;
        const TAdvControle* saisie = zones[static_cast<size_t>(2 * k + 1)]->Controle;
        ASSERT_TRUE(libelle && saisie);
        int l = 0, h = 0;
        ASSERT_TRUE(saisie->MesureTexte(std::string(static_cast<size_t>(tailles[k]) + 1, 'X'), false, l, h));
        EXPECT_EQ(saisie->DonneLargeurContenu(),
                  std::min(l, 720 - Entier(lignes[static_cast<size_t>(2 * k + 1)], "Left") -
                                  (saisie->DonneLargeurTotale() - saisie->DonneLargeurContenu())));
        EXPECT_EQ(saisie->DonneLargeurContenu(), Entier(lignes[static_cast<size_t>(2 * k + 1)], "Width"));
        const TFenetreIntegree* fenetre = formulaires[0]->Fenetre;
        ASSERT_NE(fenetre, nullptr);
        EXPECT_GE(saisie->DonneGauche(), fenetre->LargeurBande);
        EXPECT_LE(saisie->DonneGauche() + saisie->DonneLargeurTotale(), fenetre->DonneLargeur());
        if (k == 2)
            break;
        const TAdvControle* suivant = zones[static_cast<size_t>(2 * k + 2)]->Controle;
        EXPECT_GE(suivant->DonneHaut(), libelle->DonneHaut() + libelle->DonneHauteurTotale());
        EXPECT_GE(suivant->DonneHaut(), saisie->DonneHaut() + saisie->DonneHauteurTotale());
    }
}

// "Liste standard" on the second dossier, whose table produits is spelt in lower case, as a user
// goes: each one-line step opens with the focus in its text box and Return goes on, the yes/no
// step with the focus on "Oui", which Return answers; the list is
// written on produits with a column and a header per field chosen; the calling button goes on
// the home screen's fixed form.
TEST_F(AssistantsEchantillon, StandardListOnALowerCaseTableWritesItsColumnsAndItsCallingButton)
{
    ChoisitDossier("demo2");
    messages.reponses = {false};
    std::vector<std::string> focus;
    std::vector<std::string> formulaires;
    const std::vector<std::string> ouvertes = NouveauTraitement("Liste standard", "liste_produits", [&](QWidget* w) {
        if (auto* d = qobject_cast<TFenChoixUneTable*>(w)) {
            QWidget* f = Focus(d);
            focus.push_back(f ? f->objectName().toStdString() : std::string());
            ChoisitTexte(vttest::Enfant<QComboBox>(*d, "cboTableBDD"), QStringLiteral("produits"));
            Clique(d->btnSuivant);
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantParamVariable*>(w)) {
            // The title, as proposed: Return in the text box goes on.
            QWidget* f = Focus(d);
            focus.push_back(f ? f->objectName().toStdString() : std::string());
            EXPECT_EQ(vttest::Enfant<QLineEdit>(d, "edtParametre")->text(), QStringLiteral("Liste produits"));
            QTest::keyClick(f ? f : d, Qt::Key_Return);
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantChoixCondition*>(w)) {
            // "La liste a-t-elle une ligne d'en-tête ?": Return answers with the choice that has
            // the focus ("Précédent" would go back to the title, again and again).
            QWidget* f = Focus(d);
            focus.push_back(f ? f->objectName().toStdString() : std::string());
            if (f && f->objectName() == QStringLiteral("btnOui"))
                QTest::keyClick(f, Qt::Key_Return);
            else
                Clique(vttest::Enfant<QPushButton>(d, "btnOui"));
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantCreationChamps*>(w)) {
            QWidget* f = Focus(d);
            focus.push_back(f ? f->objectName().toStdString() : std::string());
            AjouteChamps(d, {"PRODUITS.LIBELLE", "PRODUITS.PRIX"});
            return true;
        }
        if (auto* d = qobject_cast<TFenCreationBoutonAppelant*>(w)) {
            ChoisitTexte(vttest::Enfant<QComboBox>(d, "cboFichierQrbSaisie"), QStringLiteral("accueil.qrb"));
            emit vttest::Enfant<QComboBox>(d, "cboFichierQrbSaisie")->activated(0);
            auto* liste = vttest::Enfant<QComboBox>(d, "cboListeFormulaires");
            for (int i = 0; i < liste->count(); ++i)
                formulaires.push_back(liste->itemText(i).toStdString());
            Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantMessage*>(w)) {
            Clique(vttest::Enfant<QPushButton>(d, "btnAnnuler"));
            return true;
        }
        return false;
    });
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"TFenChoixNouveauQRB", "TFenChoixTypeTrtCentral",
                                                  "TFenAssistantCreationFichierQRB", "TFenChoixUneTable",
                                                  "TFenAssistantParamVariable", "TFenAssistantChoixCondition",
                                                  "TFenAssistantCreationChamps", "TFenCreationBoutonAppelant",
                                                  "TFenAssistantMessage"}));
    EXPECT_EQ(focus, (std::vector<std::string>{"cboTableBDD", "edtParametre", "btnOui", "lstChampsDisponibles"}));
    EXPECT_EQ(formulaires, std::vector<std::string>{"Position n\xC2\xB0" "1 - Formulaire fixe [SANS BDD]"});
    // The model's key, which the product list has, kept: "Non" to the free key proposed.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              "La cl\xE9 <LISTE_PRODUITS> du nouveau traitement est d\xE9j\xE0 celle d'un traitement du fichier "
              "<produits/produits_liste.qrb>.\n\nDonner au nouveau traitement la cl\xE9 libre <LISTE_PRODUITS_2> ?");

    const std::string ecrit = vttest::ReadBytes(Config("liste_produits.qrb"));
    EXPECT_NE(ecrit.find("NomCle=LISTE_PRODUITS\r\n"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("TableBDD=produits\r\n"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("TraitementAppelant1=accueil.qrb;_LISTE_PRODUITS_"), std::string::npos) << ecrit;
    std::vector<std::string> colonnes, entetes;
    for (const auto& l : LignesZones(ecrit)) {
        if (l.at("Type") == "OBJET_CHAMP_HTML")
            colonnes.push_back(l.at("Id"));
        else if (l.at("Type") == "OBJET_LIBELLE_HTML")
            entetes.push_back(l.count("Texte|FR") ? l.at("Texte|FR") : std::string());
    }
    EXPECT_EQ(colonnes, (std::vector<std::string>{"PRODUITS.LIBELLE", "PRODUITS.PRIX", "PRODUITS.ID_PRODUITS"}));
    EXPECT_EQ(entetes.size(), 3u);

    // The home screen calls the new list through a button on its form.
    const std::string accueil = vttest::ReadBytes(Config("accueil.qrb"));
    EXPECT_NE(accueil.find("TraitementCible=liste_produits.qrb"), std::string::npos) << accueil;
    bool bouton = false;
    for (const auto& l : LignesZones(accueil))
        bouton = bouton || (l.at("Type") == "OBJET_BOUTON_HTML" && l.at("Id") == "ID__LISTE_PRODUITS_" &&
                            l.count("NomCleLien") && l.at("NomCleLien") == "_LISTE_PRODUITS_");
    EXPECT_TRUE(bouton) << accueil;
}

// "Liste standard" on the customers, every field chosen at once: the key, chosen at opening, is
// not offered among the available fields, and selecting them all adds each field once; the list
// written has one column and one header per field. Its key, which the customer list already
// has, is given the free key proposed.
TEST_F(AssistantsEchantillon, StandardListWithEveryFieldHasEachColumnOnceAndAFreeKey)
{
    const std::string clientsListe = vttest::ReadBytes(Config("ecrans/clients_liste.qrb"));
    ASSERT_NE(clientsListe.find("NomCle=LISTE_CLIENTS\r\n"), std::string::npos);
    QStringList ouverture, offerts, choisis;
    int disponibles = 0;
    messages.reponses = {true};
    NouveauTraitement("Liste standard", "liste_clients", [&](QWidget* w) {
        if (auto* d = qobject_cast<TFenChoixUneTable*>(w)) {
            ChoisitTexte(vttest::Enfant<QComboBox>(*d, "cboTableBDD"), QStringLiteral("clients"));
            Clique(d->btnSuivant);
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantParamVariable*>(w)) {
            Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantChoixCondition*>(w)) {
            Clique(vttest::Enfant<QPushButton>(d, "btnOui"));
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantCreationChamps*>(w)) {
            auto* liste = vttest::Enfant<QTreeWidget>(d, "lstChampsDisponibles");
            auto* choix = vttest::Enfant<QTreeWidget>(d, "lstChampsBDD");
            const auto lignes = [](QTreeWidget* l, bool cachees) {
                QStringList r;
                for (int i = 0; i < l->topLevelItemCount(); ++i)
                    if (cachees || !l->topLevelItem(i)->isHidden())
                        r << l->topLevelItem(i)->text(0);
                return r;
            };
            ouverture = lignes(choix, true);
            offerts = lignes(liste, false);
            disponibles = liste->topLevelItemCount();
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
            vttest::Enfant<QPushButton>(d, "btnAjouterVisuelEvt")->click();
            choisis = lignes(choix, true);
            Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
            return true;
        }
        if (auto* d = qobject_cast<TFenCreationBoutonAppelant*>(w)) {
            Clique(vttest::Enfant<QPushButton>(d, "btnAnnuler"));
            return true;
        }
        if (auto* d = qobject_cast<TFenAssistantMessage*>(w)) {
            Clique(vttest::Enfant<QPushButton>(d, "btnAnnuler"));
            return true;
        }
        return false;
    });
    EXPECT_EQ(ouverture, QStringList{"CLIENTS.ID_CLIENTS"});
    EXPECT_FALSE(offerts.contains(QStringLiteral("CLIENTS.ID_CLIENTS"))) << offerts.join(' ').toStdString();
    EXPECT_EQ(offerts.size(), disponibles - 1);
    ASSERT_EQ(choisis.size(), disponibles);
    EXPECT_EQ(choisis.removeDuplicates(), 0) << choisis.join(' ').toStdString();

    // The key question, answered "Oui".
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              "La cl\xE9 <LISTE_CLIENTS> du nouveau traitement est d\xE9j\xE0 celle d'un traitement du fichier "
              "<ecrans/clients_liste.qrb>.\n\nDonner au nouveau traitement la cl\xE9 libre <LISTE_CLIENTS_2> ?");
    EXPECT_TRUE(messages.reponses.empty());

    const std::string ecrit = vttest::ReadBytes(Config("liste_clients.qrb"));
    EXPECT_NE(ecrit.find("NomCle=LISTE_CLIENTS_2\r\n"), std::string::npos) << ecrit;
    EXPECT_EQ(vttest::ReadBytes(Config("ecrans/clients_liste.qrb")), clientsListe);
    std::vector<std::string> colonnes, entetes;
    for (const auto& l : LignesZones(ecrit)) {
        if (l.at("Type") == "OBJET_CHAMP_HTML")
            colonnes.push_back(l.at("Id"));
        else if (l.at("Type") == "OBJET_LIBELLE_HTML")
            entetes.push_back(l.count("Texte|FR") ? l.at("Texte|FR") : std::string());
    }
    EXPECT_EQ(colonnes.size(), static_cast<size_t>(disponibles)) << ecrit;
    EXPECT_EQ(std::count(colonnes.begin(), colonnes.end(), "CLIENTS.ID_CLIENTS"), 1) << ecrit;
    EXPECT_EQ(entetes.size(), colonnes.size()) << ecrit;
    EXPECT_EQ(std::count(entetes.begin(), entetes.end(), "Identifiant"), 1) << ecrit;
}

// "Fiche avec liste" on clients with eight fields of every kind the wizard gives: inputs (a
// short name, an e-mail too wide for the rest of its row, a password, a date), a list of
// choices, a check box, a memo and a file. Every field keeps its row, below the previous one.
TEST_F(AssistantsEchantillon, FormWithListOfEveryKindOfFieldKeepsEachRowApartAndInsideTheWindow)
{
    const std::string ecrit = CreeFiche("fiche_complete", "COMPLETE", "clients",
                                        {"CLIENTS.NOM", "CLIENTS.VILLE", "CLIENTS.ACTIF", "CLIENTS.COURRIEL",
                                         "CLIENTS.MOT_PASSE", "CLIENTS.NOTES", "CLIENTS.CONTRAT",
                                         "CLIENTS.SYS_DATE_CREATION"},
                                        {"CLIENTS.VILLE"}, "CLIENTS.NOM");
    ASSERT_FALSE(ecrit.empty());
    VerifieFiche(ecrit,
                 {{"CLIENTS.NOM", "OBJET_SAISIE_HTML", "Nom"},
                  {"CLIENTS.VILLE", "OBJET_BOITE_COMBO_HTML", "Ville"},
                  {"CLIENTS.ACTIF", "OBJET_CASE_A_COCHER_HTML", "Actif"},
                  {"CLIENTS.COURRIEL", "OBJET_SAISIE_HTML", "Courriel"},
                  {"CLIENTS.MOT_PASSE", "OBJET_SAISIE_HTML", "Mot de passe"},
                  {"CLIENTS.NOTES", "OBJET_MEMO_HTML", "Notes"},
                  {"CLIENTS.CONTRAT", "OBJET_FICHIER_ENCAPSULE_HTML", "Contrat"},
                  {"CLIENTS.SYS_DATE_CREATION", "OBJET_SAISIE_HTML", "Cr\xE9\xE9" "e le"}},
                 "CLIENTS.ID_CLIENTS");
    // The e-mail (100 letters) is wider than the rest of its row: beside its label, it ends at
    // the window's edge.
    const auto lignes = LignesZones(ecrit);
    const auto courriel = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) {
        return l.count("Id") && l.at("Id") == "CLIENTS.COURRIEL";
    });
    ASSERT_NE(courriel, lignes.end());
    EXPECT_EQ(Entier(*courriel, "Left"), Entier(*(courriel - 1), "Width") + 5);
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    const TAdvControle* c = formulaires[0]->Surface->DonneListeZones()[static_cast<size_t>(courriel - lignes.begin())]->Controle;
    EXPECT_EQ(Entier(*courriel, "Left") + Entier(*courriel, "Width") + c->DonneLargeurTotale() - c->DonneLargeurContenu(),
              720);
}

// The same on a table just added to the dossier, six fields: text, number, date, check box,
// file and memo.
TEST_F(AssistantsEchantillon, FormWithListOnANewTableKeepsEachRowApartAndInsideTheWindow)
{
    // The table, as the database editor writes it, then the dossier opened again.
    const std::string conf = (copie / "base" / "dossiers" / "demo" / "system" / "config.conf").string();
    std::string contenu = vttest::ReadBytes(conf);
    const size_t echange = contenu.find("[EXCHANGE]");
    ASSERT_NE(echange, std::string::npos);
    contenu.insert(echange, "Table36=contrats;ID_CONTRATS(A:P:32:TEXTE|FR=Identifiant),LIBELLE(A:N:60:TEXTE|FR=Libell\xE9),"
                            "MONTANT(R:N:10.2:NB_DEC=2:TEXTE|FR=Montant),DATE_SIGNATURE(D:N:10:TEXTE|FR=Sign\xE9 le),"
                            "RESILIE(B:N:1:TEXTE|FR=R\xE9sili\xE9),PIECE(L:N:0:TEXTE|FR=Pi\xE8" "ce jointe),"
                            "REMARQUES(M:N:0:TEXTE|FR=Remarques);36;0;TEXTE|FR=Contrats;;;0;0;InnoDB\r\n");
    vttest::WriteBytes(conf, contenu);
    ChoisitDossier("demo2");
    ChoisitDossier("demo");

    const std::string ecrit = CreeFiche("contrat_fiche", "CONTRAT", "contrats",
                                        {"CONTRATS.LIBELLE", "CONTRATS.MONTANT", "CONTRATS.DATE_SIGNATURE",
                                         "CONTRATS.RESILIE", "CONTRATS.PIECE", "CONTRATS.REMARQUES"},
                                        {}, "CONTRATS.LIBELLE");
    ASSERT_FALSE(ecrit.empty());
    EXPECT_NE(ecrit.find("TableBDD=contrats\r\n"), std::string::npos) << ecrit;
    VerifieFiche(ecrit,
                 {{"CONTRATS.LIBELLE", "OBJET_SAISIE_HTML", "Libell\xE9"},
                  {"CONTRATS.MONTANT", "OBJET_SAISIE_HTML", "Montant"},
                  {"CONTRATS.DATE_SIGNATURE", "OBJET_SAISIE_HTML", "Sign\xE9 le"},
                  {"CONTRATS.RESILIE", "OBJET_CASE_A_COCHER_HTML", "R\xE9sili\xE9"},
                  {"CONTRATS.PIECE", "OBJET_FICHIER_ENCAPSULE_HTML", "Pi\xE8" "ce jointe"},
                  {"CONTRATS.REMARQUES", "OBJET_MEMO_HTML", "Remarques"}},
                 "CONTRATS.ID_CONTRATS");
}

// "Fiche avec liste" on a new table of fifteen fields of every type, labelled as the field dialog
// proposes (the names): each label shows whole on one line on the design window, its input 5
// pixels right of it; the date and time field is an input wide enough for a date and a time.
TEST_F(AssistantsEchantillon, FormWithListOfFifteenFieldsShowsEveryLabelWholeBeforeItsZone)
{
    const std::string conf = (copie / "base" / "dossiers" / "demo" / "system" / "config.conf").string();
    std::string contenu = vttest::ReadBytes(conf);
    const size_t echange = contenu.find("[EXCHANGE]");
    ASSERT_NE(echange, std::string::npos);
    contenu.insert(echange,
                   "Table36=magasins;ID_MAGASINS(A:P:32:TEXTE|FR=Identifiant),LIBELLE(A:N:60:TEXTE|FR=Libelle),"
                   "CODE_POSTAL(A:N:10:TEXTE|FR=Code_postal),VILLE(A:N:50:TEXTE|FR=Ville),"
                   "SITE_WEB(A:N:100:TEXTE|FR=Site_web),MOT_PASSE(A:N:64:TEXTE|FR=Mot de passe),"
                   "CHIFFRE_AFFAIRES(R:N:12.2:NB_DEC=2:TEXTE|FR=Chiffre_affaires),"
                   "NB_EMPLOYES(N:N:10:NB_DEC=0:TEXTE|FR=Nb_employes),DATE_CONTRAT(D:N:10:TEXTE|FR=Date_contrat),"
                   "DATE_ACHAT(D:N:10:TEXTE|FR=Date_achat),HEURE_OUVERTURE(H:N:10:TEXTE|FR=Heure_ouverture),"
                   "DERNIERE_VISITE(T:N:10:TEXTE|FR=Derniere_visite),ACTIF(B:N:1:TEXTE|FR=Actif),"
                   "NOTES(M:N:0:TEXTE|FR=Remarques),PHOTO(L:N:0:TEXTE|FR=Photo),"
                   "SYS_DATE_CREATION(D:I:10:TEXTE|FR=Cr\xE9\xE9" "e le);36;0;TEXTE|FR=Magasins;;;0;0;InnoDB\r\n");
    vttest::WriteBytes(conf, contenu);
    ChoisitDossier("demo2");
    ChoisitDossier("demo");

    const std::string ecrit =
        CreeFiche("magasin_fiche", "MAGASIN", "magasins",
                  {"MAGASINS.LIBELLE", "MAGASINS.CODE_POSTAL", "MAGASINS.VILLE", "MAGASINS.SITE_WEB",
                   "MAGASINS.MOT_PASSE", "MAGASINS.CHIFFRE_AFFAIRES", "MAGASINS.NB_EMPLOYES", "MAGASINS.DATE_CONTRAT",
                   "MAGASINS.DATE_ACHAT", "MAGASINS.HEURE_OUVERTURE", "MAGASINS.DERNIERE_VISITE", "MAGASINS.ACTIF",
                   "MAGASINS.NOTES", "MAGASINS.PHOTO", "MAGASINS.SYS_DATE_CREATION"},
                  {"MAGASINS.VILLE"}, "MAGASINS.LIBELLE");
    ASSERT_FALSE(ecrit.empty());
    VerifieFiche(ecrit,
                 {{"MAGASINS.LIBELLE", "OBJET_SAISIE_HTML", "Libelle"},
                  {"MAGASINS.CODE_POSTAL", "OBJET_SAISIE_HTML", "Code_postal"},
                  {"MAGASINS.VILLE", "OBJET_BOITE_COMBO_HTML", "Ville"},
                  {"MAGASINS.SITE_WEB", "OBJET_SAISIE_HTML", "Site_web"},
                  {"MAGASINS.MOT_PASSE", "OBJET_SAISIE_HTML", "Mot de passe"},
                  {"MAGASINS.CHIFFRE_AFFAIRES", "OBJET_SAISIE_HTML", "Chiffre_affaires"},
                  {"MAGASINS.NB_EMPLOYES", "OBJET_SAISIE_HTML", "Nb_employes"},
                  {"MAGASINS.DATE_CONTRAT", "OBJET_SAISIE_HTML", "Date_contrat"},
                  {"MAGASINS.DATE_ACHAT", "OBJET_SAISIE_HTML", "Date_achat"},
                  {"MAGASINS.HEURE_OUVERTURE", "OBJET_SAISIE_HTML", "Heure_ouverture"},
                  {"MAGASINS.DERNIERE_VISITE", "OBJET_SAISIE_HTML", "Derniere_visite"},
                  {"MAGASINS.ACTIF", "OBJET_CASE_A_COCHER_HTML", "Actif"},
                  {"MAGASINS.NOTES", "OBJET_MEMO_HTML", "Remarques"},
                  {"MAGASINS.PHOTO", "OBJET_FICHIER_ENCAPSULE_HTML", "Photo"},
                  {"MAGASINS.SYS_DATE_CREATION", "OBJET_SAISIE_HTML", "Cr\xE9\xE9" "e le"}},
                 "MAGASINS.ID_MAGASINS");

    // The date and time: room for a whole one in the input's font.
    const auto lignes = LignesZones(ecrit);
    const auto visite = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) {
        return l.count("Id") && l.at("Id") == "MAGASINS.DERNIERE_VISITE";
    });
    ASSERT_NE(visite, lignes.end());
    std::vector<TFormulaireQRB*> formulaires;
    StructureQRBCourante->RecenseFormulaires(formulaires);
    const TAdvControle* c =
        formulaires[0]->Surface->DonneListeZones()[static_cast<size_t>(visite - lignes.begin())]->Controle;
    int largeur = 0, hauteur = 0;
    ASSERT_TRUE(c->MesureTexte("31/12/2026 23:59:59", false, largeur, hauteur));
    EXPECT_GE(Entier(*visite, "Width"), largeur);
}

// "Intégration composant" > "Contacts" into the screens' folder, its table named prospects: the
// list it writes has no heading block, yet its screen shows its column under its header bar, as
// the customer list does with or without its heading block.
TEST_F(AssistantsEchantillon, AListWithoutHeadingBlockShowsItsColumns)
{
    const std::vector<std::string> ouvertes = [&] {
        vttest::VeilleModale veille([&](QWidget* w) {
            if (auto* d = qobject_cast<TFenChoixComposant*>(w)) {
                ChoisitTexte(vttest::Enfant<QListWidget>(d, "lstComposants"), QStringLiteral("Contacts"));
                Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantCreationDossierComposant*>(w)) {
                auto* dossiers = vttest::Enfant<QListWidget>(d, "DirectoryLIST");
                const auto ecrans = dossiers->findItems(QStringLiteral("ecrans"), Qt::MatchExactly);
                EXPECT_FALSE(ecrans.isEmpty());
                if (!ecrans.isEmpty())
                    emit dossiers->itemActivated(ecrans.front());
                Clique(vttest::Enfant<QPushButton>(d, "btnOK"));
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantParamVariable*>(w)) {
                auto* nom = vttest::Enfant<QLineEdit>(d, "edtParametre");
                EXPECT_EQ(nom->text(), QStringLiteral("contacts"));
                nom->setText(QStringLiteral("prospects"));
                QTest::keyClick(nom, Qt::Key_Return);
                return true;
            }
            if (auto* d = qobject_cast<TFenAssistantMessage*>(w)) {
                Clique(vttest::Enfant<QPushButton>(d, "btnAnnuler"));
                return true;
            }
            return false;
        });
        vttest::Commande(*fen, "IntegrationComposant")->trigger();
        EXPECT_TRUE(veille.restees.empty()) << "dialog left open: " << veille.restees.front();
        return veille.ouvertes;
    }();
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"TFenChoixComposant", "TFenAssistantCreationDossierComposant",
                                                  "TFenAssistantParamVariable", "TFenAssistantMessage"}));
    const std::string prospects = Config("ecrans/prospects.qrb");
    const std::string ecrit = vttest::ReadBytes(prospects);
    EXPECT_EQ(ecrit.find("tpl_bloc_entete"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("Id=PROSPECTS.NOM,"), std::string::npos) << ecrit;
    ASSERT_EQ(plat::CheminNatif(fen->Controleur().CheminQRB()), plat::CheminNatif(prospects));
    QApplication::processEvents();
    EXPECT_EQ(ColonnesDessinees(), std::vector<std::string>{"PROSPECTS.NOM"});

    // The customer list, with its heading block and without it.
    const std::string clients = Config("ecrans/clients_liste.qrb");
    std::string liste = vttest::ReadBytes(clients);
    for (bool entete : {true, false}) {
        SCOPED_TRACE(entete ? "with its heading block" : "without its heading block");
        if (!entete) {
            const size_t debut = liste.find("    [tpl_bloc_entete]");
            const std::string fin = "[/tpl_bloc_entete]\r\n";
            ASSERT_NE(debut, std::string::npos);
            liste.erase(debut, liste.find(fin) + fin.size() - debut);
            vttest::WriteBytes(clients, liste);
        }
        fen->OuvreQRB(clients, "ecrans\\clients_liste.qrb");
        QApplication::processEvents();
        EXPECT_EQ(ColonnesDessinees(), (std::vector<std::string>{"CLIENTS.NOM", "CLIENTS.VILLE"}));
    }
}

} // namespace
