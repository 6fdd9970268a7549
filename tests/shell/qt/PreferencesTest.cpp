// The preferences in the property grid: OK writes the three values, Cancel nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "inspector/ModeleInspecteur.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "shell/qt/Preferences.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"

namespace {

using vttest::QuandModal;

TEST(Preferences, OkWritesTheThreeValuesChangedOrNotCancelNothing)
{
    vttest::TempDir dir;
    const std::string fichier = (dir / "VantorTool-builder.ini").string();
    // Only one of the three keys is present at first, so the test can tell a rewritten line from
    // an added one.
    const std::string avant = "[Configuration]\r\nEditeurAssocie=/usr/bin/ed\r\n";
    vttest::WriteBytes(fichier, avant);

    shell::TPreferences p{"/srv/web", "/usr/bin/ed", ""};
    // Set up before the call, since EditePreferences returns only once its modal grid has been
    // closed.
    QuandModal<TInspecteurObjets>([](TInspecteurObjets* d) {
        ASSERT_TRUE(d->ListeLignes());
        ASSERT_EQ(d->ListeLignes()->size(), 3u);
        d->reject();
    });
    EXPECT_FALSE(EditePreferences(nullptr, fichier, p));
    // /srv/web is in p but not in the file, so a write on Cancel would show up in this byte
    // comparison.
    EXPECT_EQ(vttest::ReadBytes(fichier), avant);

    QuandModal<TInspecteurObjets>([](TInspecteurObjets* d) {
        const auto& lignes = *d->ListeLignes();
        EXPECT_EQ(lignes[0]->TypeEditeur, "Dossier");
        EXPECT_EQ(lignes[1]->TypeEditeur, "Fichier");
        // This value can only come from p, as the file has no such entry yet.
        EXPECT_EQ(lignes[0]->Valeur, "/srv/web");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    // All three are written, changed or not.
    ASSERT_TRUE(EditePreferences(nullptr, fichier, p));
    // The existing EditeurAssocie line keeps its place, and the two missing keys follow it in the
    // same section, with CRLF line ends.
    EXPECT_EQ(vttest::ReadBytes(fichier), "[Configuration]\r\nEditeurAssocie=/usr/bin/ed\r\n"
                                          "RepApplicationBralotix=/srv/web\r\nReaderPdf=\r\n");
}

} // namespace
