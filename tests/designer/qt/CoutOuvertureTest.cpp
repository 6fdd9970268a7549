// The work of opening a screen grows in proportion to its zones: the events Qt delivers while a
// form is loaded into its design window and shown (font and palette changes, polish requests,
// paints, layout requests...) are counted for a screen and for one twice as large, of two shapes:
// overlapping zones side by side on one form, and containers each inside the one before. The
// repaint requests Qt keeps on showing a form (each compared by Qt with every sibling above its
// widget) are counted for forms of different sizes with the same zones in view.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/designer/qt/PageConcepteur.h"
#include "tests/support/AttenteRepos.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

namespace {

// Counts every event delivered to an object, by type.
class CompteurEvenements : public QObject {
public:
    CompteurEvenements() { qApp->installEventFilter(this); }
    ~CompteurEvenements() override { qApp->removeEventFilter(this); }
    std::map<int, long> Nombres;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        ++Nombres[e->type()];
        return false;
    }
};

constexpr const char* EnTete = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                               "    [tpl_formulaire:Hauteur=400]\r\n";
constexpr const char* Fin = "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n";

// `n` zone lines of six kinds, the i-th at left 10 + (i % 7) * `pasGauche`, top i * `pasHaut`.
std::string LignesZones(int n, int pasGauche, int pasHaut)
{
    static const char* const lignes[] = {
        "OBJET_LIBELLE_HTML,Texte|FR=Libell\xe9,PoliceOk=Oui,Fonte=Arial;9;B;0-0-0",
        "OBJET_SAISIE_HTML,TypeZone=A",
        "OBJET_CASE_A_COCHER_HTML,Texte|FR=Case",
        "OBJET_BOITE_COMBO_HTML,Alignement=L",
        "OBJET_IMAGE_HTML,AltImg=Photo",
        "OBJET_BOUTON_HTML,TexteBouton|FR=Valider",
    };
    std::string t;
    for (int i = 0; i < n; ++i)
        t += "        [Type=" + std::string(lignes[i % 6]) + ",Id=Z" + std::to_string(i) + ",Left=" +
             std::to_string(10 + (i % 7) * pasGauche) + ",Top=" + std::to_string(pasHaut * i) +
             ",Width=80,Height=17]\r\n";
    return t;
}

// `n` zones of six kinds, each overlapping the one before.
std::string CoteACote(int n)
{
    return EnTete + LignesZones(n, 30, 2) + Fin;
}

// `n` zones of six kinds one below the other, each overlapping the one before, their column
// four times as tall as the zones are many.
std::string EnColonne(int n)
{
    return EnTete + LignesZones(n, 90, 4) + Fin;
}

// `n` containers each inside the one before, a label in the last.
std::string Imbriques(int n)
{
    std::string t = EnTete;
    for (int i = 0; i < n; ++i)
        t += "        [Type=OBJET_CADRE_HTML,Id=C" + std::to_string(i) +
             (i > 0 ? ",IdContainer=C" + std::to_string(i - 1) + ",Left=1,Top=1" : std::string(",Left=10,Top=10")) +
             ",Width=300,Height=200,Texte|FR=Cadre]\r\n";
    t += "        [Type=OBJET_LIBELLE_HTML,Id=L,IdContainer=C" + std::to_string(n - 1) +
         ",Left=2,Top=40,Width=80,Height=17,Texte|FR=Dedans]\r\n";
    return t + Fin;
}

class CoutOuverture : public ::testing::Test, protected vttest::PageConcepteur {
protected:
    // The events of loading `texte` into a design window on the shown page, showing and
    // painting it; then the document is closed.
    std::map<int, long> Compte(const std::string& texte)
    {
        auto doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(texte);
        StructureQRBCourante = doc.get();
        TFormulaireQRB* f = nullptr;
        std::map<int, long> nombres;
        {
            CompteurEvenements compteur;
            TFenetreIntegreeQt* w = Ouvre(*doc, f, true);
            w->show();
            page.repaint();
            QCoreApplication::processEvents();
            nombres = compteur.Nombres;
        }
        StructureQRBCourante = nullptr;
        doc.reset();
        QCoreApplication::processEvents();
        return nombres;
    }

    // Each type of event is delivered at most about twice as often for twice the zones.
    void VerifieLineaire(std::string (*genere)(int))
    {
        constexpr int n = 60;
        Compte(genere(n));   // Qt's first use of fonts and styles, outside the comparison
        const std::map<int, long> simple = Compte(genere(n));
        const std::map<int, long> double_ = Compte(genere(2 * n));
        for (const auto& [type, nombre] : double_) {
            const auto s = simple.find(type);
            const long avant = s == simple.end() ? 0 : s->second;
            EXPECT_LE(nombre, 2 * avant + 8) << "event type " << type << ": " << avant << " for " << n
                                             << " zones, " << nombre << " for " << 2 * n;
        }
    }
};

TEST_F(CoutOuverture, OverlappingZonesOnOneFormCostInProportionToTheirNumber)
{
    VerifieLineaire(&CoteACote);
}

TEST_F(CoutOuverture, NestedContainersCostInProportionToTheirNumber)
{
    VerifieLineaire(&Imbriques);
}

// Each widget made is polished once when shown: in the old style, the six kinds of zones make one
// widget each and the design window five of its own; an input's caption and picture and a button's
// picture are made only when they have something to show, and a picture's legend and a label's text
// are painted by their controls.
TEST_F(CoutOuverture, WidgetsMadePerZone)
{
    dossier.VersionTheme = "2014-12-31";
    constexpr int n = 60;
    Compte(CoteACote(n));
    EXPECT_EQ(Compte(CoteACote(n))[QEvent::Polish], n + 5);
}

// Showing a form asks Qt to repaint each widget shown; Qt keeps a widget in its list of widgets to
// repaint and compares it with every sibling above it, so the requests kept must not grow with the
// zones of a form (one per zone made the showing cost in the square of the zones). Forms of 300 and
// 1,200 zones one below the other, in a design window shorter than their column, have the same
// zones in view: the requests kept are the same, the others (one per widget made) are dropped.
TEST_F(CoutOuverture, RepaintRequestsKeptOnShowingAFormDependOnWhatIsInViewNotOnItsZones)
{
    struct Demandes {
        long gardees = 0;
        long ecartees = 0;
        long widgets = 0;
    };
    const auto montre = [this](int n) {
        auto doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(EnColonne(n));
        StructureQRBCourante = doc.get();
        TFormulaireQRB* f = nullptr;
        const TDemandesRepeint avant = DemandesRepeint();
        TFenetreIntegreeQt* w = Ouvre(*doc, f, true);
        w->show();
        EXPECT_TRUE(vttest::AttendsRepos()) << "the event loop never became idle after showing " << n << " zones";
        Demandes d;
        d.gardees = DemandesRepeint().Gardees - avant.Gardees;
        d.ecartees = DemandesRepeint().Ecartees - avant.Ecartees;
        d.widgets = static_cast<long>(w->findChildren<QWidget*>().size());
        EXPECT_LT(w->height(), 4 * 300) << "the zones of " << n << " must reach out of view";
        StructureQRBCourante = nullptr;
        doc.reset();
        QCoreApplication::processEvents();
        return d;
    };
    montre(300);   // Qt's first use of fonts and styles
    const Demandes petit = montre(300);
    const Demandes grand = montre(1200);
    EXPECT_GT(petit.gardees, 0);
    EXPECT_EQ(grand.gardees, petit.gardees);
    EXPECT_GE(grand.ecartees, grand.widgets - petit.widgets);
    EXPECT_GE(grand.widgets - petit.widgets, 900);
}

} // namespace
