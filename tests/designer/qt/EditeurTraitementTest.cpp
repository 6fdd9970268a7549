// The step-editor scaffolding: a QRB of a step kind opened in the main window shows the editor
// of that kind in the central panel (loaded without marking the QRB modified, deaf to Escape,
// hidden again by a screen QRB, asked before saving), and the modal use on another QRB from a
// task (the linked QRB current for the time of the dialog, written on OK only, the previous
// current document back on every path, a refused OK keeping the dialog open).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <string>

#include "designer/EditeurTraitement.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FormeEditeurTraitement.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenPrincDossier.h"
#include "support/AttenteGui.h"
#include "support/TestSupport.h"

namespace {

// An editor of one setting, "Cle" of the step's tpl_config.
class EditeurEssai : public TFormeEditeurTraitement {
    Q_OBJECT
public:
    EditeurEssai(QWidget* proprietaire, bool modal) : TFormeEditeurTraitement(proprietaire, modal)
    {
        edtCle = new QLineEdit(this);
        edtCle->setObjectName(QStringLiteral("edtCle"));
        auto* d = new QVBoxLayout(this);
        d->addWidget(edtCle);
        d->addLayout(LigneBoutonsModaux());
        ConnecteMarqueModifie(edtCle, &QLineEdit::textChanged);
    }
    void ChargeTraitement() override
    {
        plat::TChargementDialogue chargement(*this);
        documentCharge = StructureQRBCourante;
        TtplBlocQRB* t = StructureQRBCourante ? StructureQRBCourante->TrouveBloc("tpl_traitement", 0) : nullptr;
        edtCle->setText(t ? plat::VersQString(StructureQRBCourante->LitConfig(t, "Cle")) : QString());
    }
    bool SauveTraitement() override
    {
        ++sauvegardes;
        TtplBlocQRB* t = StructureQRBCourante ? StructureQRBCourante->TrouveBloc("tpl_traitement", 0) : nullptr;
        if (!t || edtCle->text().isEmpty())
            return false;
        StructureQRBCourante->EcritConfig(t, "Cle", plat::DepuisQString(edtCle->text()));
        return true;
    }
    QLineEdit* edtCle = nullptr;
    TStructureQRB* documentCharge = nullptr;
    int sauvegardes = 0;
};

EditeurEssai* Dernier = nullptr;

class EditeurTraitementTest : public vttest::FenPrincDossier {
protected:
    void SetUp() override
    {
        InscritEditeurTraitement(GenreEditeurTraitement::Agenda, [](QWidget* p, bool modal) {
            return Dernier = new EditeurEssai(p, modal);
        });
        vttest::FenPrincDossier::SetUp();
        vttest::WriteBytes(config / "agenda.qrb", Agenda);
        vttest::WriteBytes(config / "lie.qrb", Agenda);
    }
    void TearDown() override
    {
        vttest::FenPrincDossier::TearDown();
        InscritEditeurTraitement(GenreEditeurTraitement::Agenda, {});
        Dernier = nullptr;
    }
    static void Touche(QWidget* w, int touche)
    {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }

    const std::string Agenda = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=6\r\n"
                               "        Cle=avant\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n";
};

TEST_F(EditeurTraitementTest, EmbeddedEditorReplacesTheDesignPageAndSavesThroughTheManager)
{
    fen->show();
    Ouvre("agenda.qrb");
    ASSERT_NE(Dernier, nullptr);
    EditeurEssai* e = Dernier;
    EXPECT_EQ(e->parentWidget(), vttest::Enfant<QWidget>(*fen, "PanneauCentral"));
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->isWindow());
    EXPECT_FALSE(vttest::Enfant<QWidget>(*fen, "PanneauVisuel")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(e, "btnOK")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(e, "btnAnnuler")->isVisible());
    EXPECT_EQ(e->documentCharge, StructureQRBCourante);
    EXPECT_EQ(e->edtCle->text(), QStringLiteral("avant"));
    EXPECT_FALSE(G().EstModifie()) << "loading marks nothing";

    // Escape does nothing to the embedded editor.
    Touche(e->edtCle, Qt::Key_Escape);
    Touche(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());

    e->edtCle->setText(QStringLiteral("apres"));
    EXPECT_TRUE(G().EstModifie());
    EXPECT_TRUE(G().EnregistreQRB());
    EXPECT_NE(vttest::ReadBytes(config / "agenda.qrb").find("Cle=apres\r\n"), std::string::npos);
    EXPECT_FALSE(G().EstModifie());

    // A refused save writes nothing and leaves the QRB modified.
    e->edtCle->setText(QString());
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_TRUE(G().EstModifie());
    EXPECT_NE(vttest::ReadBytes(config / "agenda.qrb").find("Cle=apres\r\n"), std::string::npos);
    G().MarqueModifie(false);

    // One editor per kind, reused; a screen QRB hides it.
    Ouvre("ecran.qrb");
    EXPECT_EQ(Dernier, e);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(vttest::Enfant<QWidget>(*fen, "PanneauVisuel")->isVisible());
}

TEST_F(EditeurTraitementTest, ModalUseFromATaskRestoresTheCurrentDocumentOnEveryPath)
{
    Ouvre("ecran.qrb");
    TStructureQRB* ecran = StructureQRBCourante;
    const std::string lie = Chemin("lie.qrb");

    // Escape released: nothing written, the screen current again.
    TStructureQRB* pendant = nullptr;
    vttest::QuandModal<EditeurEssai>([&](EditeurEssai* d) {
        pendant = StructureQRBCourante;
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnOK")->isVisible());
        d->edtCle->setText(QStringLiteral("annule"));
        Touche(d->edtCle, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteEditeurTraitementLie(fen.get(), lie));
    EXPECT_NE(pendant, nullptr);
    EXPECT_NE(pendant, ecran);
    EXPECT_EQ(StructureQRBCourante, ecran);
    EXPECT_EQ(vttest::ReadBytes(config / "lie.qrb"), Agenda);

    // A refused OK keeps the dialog open; an accepted one writes the linked file.
    vttest::QuandModal<EditeurEssai>([&](EditeurEssai* d) {
        d->edtCle->setText(QString());
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->sauvegardes, 1);
        d->edtCle->setText(QStringLiteral("lien"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(ExecuteEditeurTraitementLie(fen.get(), lie));
    EXPECT_EQ(StructureQRBCourante, ecran);
    EXPECT_NE(vttest::ReadBytes(config / "lie.qrb").find("Cle=lien\r\n"), std::string::npos);

    // A QRB that cannot be read, or whose step has no editor, opens nothing.
    EXPECT_FALSE(ExecuteEditeurTraitementLie(fen.get(), Chemin("absent.qrb")));
    EXPECT_FALSE(ExecuteEditeurTraitementLie(fen.get(), Chemin("ecran.qrb")));
    EXPECT_EQ(StructureQRBCourante, ecran);
}

TEST(GenreEditeurDuType, StepKindsAndTheirEditors)
{
    struct Cas {
        int type;
        std::optional<GenreEditeurTraitement> genre;
    };
    for (const Cas& c : {Cas{6, GenreEditeurTraitement::Agenda}, Cas{7, GenreEditeurTraitement::Agenda},
                         Cas{8, GenreEditeurTraitement::Export}, Cas{9, GenreEditeurTraitement::Import},
                         Cas{10, GenreEditeurTraitement::Scanner}, Cas{12, GenreEditeurTraitement::Cube},
                         Cas{2, std::nullopt}, Cas{100, std::nullopt}, Cas{-1, std::nullopt}})
        EXPECT_EQ(GenreEditeurDuType(c.type), c.genre) << c.type;
}

} // namespace

#include "EditeurTraitementTest.moc"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "support/EnfantNomme.h"
