// The mail-family tasks reached from a button zone's task row in the object inspector, as a user
// reaches them: each kind created through the list of the event and the catalogue.
#include "PiloteInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// Four tasks are created in one opening of the event's list, so the saved text must hold them in
// creation order while the zone keeps one key. That key shows which association was accepted.
TEST_F(TacheDepuisBouton, MailTasksFromAButtonsTaskRow)
{
    doc.document.NomFichier = (dir.path() / "system" / "config" / "Fiche.qrb").string();
    // One answer per created task, used in order: MAIL, MAILING and BOUNCE are declined, NOTIF is
    // accepted.
    messages.reponses = {false, false, false, true};   // the notification becomes the zone's task

    // Enters one formula through its button. The dialog's driver is registered before the click,
    // because the click returns only once the modal dialog has closed.
    auto formule = [](TFenLienBase* d, const char* bouton, const char* texte) {
        auto* b = Enfant<QPushButton>(d, bouton);
        EXPECT_TRUE(Attends([b] { return b->isEnabled(); }));
        QuandModal<TDlgFormule>([texte](TDlgFormule* f) {
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(texte);
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
        b->click();
    };
    EXPECT_TRUE(DepuisLigneTache([&](TFenListeLiens* l) {
        Cree(l, "Email", [&](TFenLienBase* d) {
            Saisit(d, "edtNomCle", "MAIL");
            formule(d, "btnDestinataire", "'a@b.fr'");
            formule(d, "btnSujet", "'S'");
            formule(d, "btnCorps", "'C'");
            Clique(d, "btnOK");
        });
        Cree(l, "Emailing", AvecFormule("MAILING", "btnNomFichierMessageHTML", "'m.html'"));
        Cree(l, Q("Emailings non délivrés"_ansi), CleSeule("BOUNCE"));
        Cree(l, "Notifications", CleSeule("NOTIF"));
    }));
    EXPECT_EQ(z->NomCleLien, "NOTIF");
    // An empty queue shows that each of the four creations asked its question.
    EXPECT_EQ(messages.reponses.size(), 0u);
    // Fields that were never entered are still written with their defaults, such as
    // DureeAttente=0. NotificationNomFichierQRB carries only the file name of the path given to
    // NomFichier.
    EXPECT_EQ(doc.Texte(),
              avant + Classeur(Lien({"NomCle=MAIL", "Type=Email", "Destinataire='a@b.fr'", "Sujet='S'", "Corps='C'"}) +
                               Lien({"NomCle=MAILING", "Type=Emailing", "FichierMessageHTML='m.html'", "DureeAttente=0",
                                     "NbMailsLot=0", "DelaiEntre2Lots=0"}) +
                               Lien({"NomCle=BOUNCE", "Type=EmailingBounce"}) +
                               Lien({"NomCle=NOTIF", "Type=Notifications", "CodeUtilisateurEmetteur=<CODE_UTILISATEUR>",
                                     "DateHeureNotification=", "CodesUtilisateursDestinataires=",
                                     "NotificationEcranOk=1", "NotificationEmailOk=0", "MessageNotification=",
                                     "TitreNotification=", "NotificationSmsOk=0",
                                     "NotificationNomFichierQRB=Fiche.qrb"})));
}

} // namespace
