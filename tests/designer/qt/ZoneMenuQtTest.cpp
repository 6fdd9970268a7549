// Menu zones on a fixed screen's design window, their items read from the screen's menu blocks by
// the content models: a new zone drawn with the palette's tool keeps its size at creation and
// shows its caption, name and items apart; zones read from a file keep their written size and
// the file comes back byte for byte; the items show in the file's order, the last ones shortened
// or hidden when room runs short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QFont>

#include "models/ContenusZonesModeles.h"
#include "platform/Services.h"
#include "tests/designer/qt/PageConcepteur.h"
#include "tests/zones/qt/TextesMenu.h"
#include "zones/AdvControle.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/AdvMenu.h"

namespace {

// The menu wizard closed with OK and nothing changed; the rest as the program does it.
class ContenusConfirmes : public TContenusZonesModeles {
public:
    bool EditeMenu(TEditionContenu&) override
    {
        ++ouvertures;
        return true;
    }
    int ouvertures = 0;
};

const char* const Articles[] = {"Clients", "Fournisseurs", "Quitter"};

// The menu block `nom`: its first `n` articles, vertical (accordion) or horizontal.
std::string BlocMenu(const std::string& nom, size_t n, bool vertical)
{
    std::string t = "    [tpl_menu]\r\n        [tpl_config]\r\n            NomCle=" + nom +
                    "\r\n            TypeMenu=" + (vertical ? "MENU_VERTICAL_ACCORDEON" : "MENU_HORIZONTAL_VERTICAL") +
                    "\r\n        [/tpl_config]\r\n";
    for (size_t i = 0; i < n; ++i)
        t += std::string("        [tpl_item_menu]\r\n            [tpl_config]\r\n                Texte|FR=") +
             Articles[i] + "\r\n            [/tpl_config]\r\n        [/tpl_item_menu]\r\n";
    return t + "    [/tpl_menu]\r\n";
}

// A fixed screen of 600 x 300 with these menu blocks and these zone lines on its form, as the
// program writes it.
std::string Ecran(const std::string& blocs, const std::string& zones)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=5\r\n        LargeurFenetre=600\r\n"
           "        HauteurFenetre=300\r\n    [/tpl_config]\r\n" +
           blocs + "    [tpl_formulaire]\r\n" + zones + "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n\r\n";
}

// The program's own sans-serif font (Liberation Sans for "Arial"), large enough for "Menu :" to
// pass x = 50, where the name starts; or the page's default.
QFont Police(bool grande)
{
    if (!grande)
        return QFont();
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    return f;
}

class ZoneMenuQt : public vttest::EcranFixeQt {
protected:
    // Opens the screen in the window's font.
    void Ouvre(const std::string& texte, bool grande)
    {
        if (doc)
            doc->Vide();
        page.setFont(Police(grande));
        ChargeEcranFixe(texte, 600, 300);
    }
    const std::vector<TTableauZoneType*>& Zones() { return fenetre->DonneStructure()->DonneListeZones(); }
    static TAdvMenu* Menu(const TTableauZoneType* z) { return dynamic_cast<TAdvMenu*>(z->Controle); }

    ContenusConfirmes contenus;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
};

TEST_F(ZoneMenuQt, ANewZoneFromThePaletteShowsItsTextsApartAtItsSizeOfCreation)
{
    for (bool grande : {false, true})
        for (bool vertical : {false, true})
            for (size_t n : {0u, 1u, 3u}) {
                SCOPED_TRACE((grande ? "large font, " : "window font, ") + std::string(vertical ? "vertical, " : "horizontal, ") +
                             std::to_string(n) + " items");
                Ouvre(Ecran(BlocMenu("MENU1", n, vertical), ""), grande);
                const int ouvertures = contenus.ouvertures;
                fenetre->PopupMenuItemsClick(1019);   // palette: menu
                ClicGauche(QPoint(100, 150));
                QApplication::processEvents();
                EXPECT_EQ(contenus.ouvertures, ouvertures + 1);
                ASSERT_EQ(Zones().size(), 1u);
                TAdvMenu* m = Menu(Zones()[0]);
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->DonneLargeurContenu(), 100);
                EXPECT_EQ(m->DonneHauteurContenu(), 20);
                EXPECT_EQ(m->size(), QSize(100, 20));
                EXPECT_EQ(m->Vertical, vertical);
                EXPECT_EQ(m->Items.size(), n);
                EXPECT_TRUE(vttest::TextesAPart(*m));
                // Caption and name on one line; no room below it for the items.
                EXPECT_FALSE(m->Libelle->isHidden());
                EXPECT_FALSE(m->LibelleTitre->isHidden());
                EXPECT_EQ(m->DonneTitre(), "MENU1");
                EXPECT_EQ(vttest::ItemsMontres(*m), 0u);
                const std::string t = Contenu();
                EXPECT_NE(t.find("[Type=OBJET_MENU_HTML,Id=MENU1,Left=95,Top=150,Width=100,Height=20]"),
                          std::string::npos)
                    << t;
            }
}

TEST_F(ZoneMenuQt, ZonesReadFromAFileKeepTheirSizeAndTheFileItsBytes)
{
    struct Cas {
        const char* id;
        size_t n;
        bool vertical;
        int largeur, hauteur;
        int itemsMontres;   // -1: as many as have room
    };
    const Cas cas[] = {
        {"MENU1", 3, false, 100, 20, 0}, {"MENU2", 3, true, 100, 20, 0},  {"MENU3", 1, false, 60, 20, 0},
        {"MENU4", 3, true, 200, 120, 3}, {"MENU5", 3, false, 400, 45, 3}, {"MENU6", 3, false, 150, 45, -1},
        {"MENU7", 0, true, 100, 60, 0},
    };
    std::string blocs, lignes;
    for (const Cas& c : cas) {
        blocs += BlocMenu(c.id, c.n, c.vertical);
        lignes += std::string("        [Type=OBJET_MENU_HTML,Id=") + c.id + ",Left=10,Top=10,Width=" +
                  std::to_string(c.largeur) + ",Height=" + std::to_string(c.hauteur) + "]\r\n";
    }
    const std::string texte = Ecran(blocs, lignes);
    for (bool grande : {false, true}) {
        SCOPED_TRACE(grande ? "large font" : "window font");
        Ouvre(texte, grande);
        ASSERT_EQ(Zones().size(), std::size(cas));
        for (size_t i = 0; i < std::size(cas); ++i) {
            const Cas& c = cas[i];
            SCOPED_TRACE(c.id);
            TAdvMenu* m = Menu(Zones()[i]);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->size(), QSize(c.largeur, c.hauteur));
            EXPECT_EQ(m->Items.size(), c.n);
            EXPECT_TRUE(vttest::TextesAPart(*m));
            if (c.itemsMontres >= 0) {
                EXPECT_EQ(vttest::ItemsMontres(*m), static_cast<size_t>(c.itemsMontres));
            }
            // In the file's order, the last ones shortened or hidden.
            const std::vector<std::string> articles(std::begin(Articles), std::begin(Articles) + c.n);
            EXPECT_TRUE(vttest::ItemsDansLOrdre(*m, articles, c.itemsMontres == static_cast<int>(c.n)));
        }
        EXPECT_EQ(Contenu(), texte);
    }
    EXPECT_EQ(contenus.ouvertures, 0);
}

} // namespace
