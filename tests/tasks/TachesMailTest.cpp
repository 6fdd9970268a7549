// The write and remove tables of the mail family of tasks on whole QRB texts: what each kind
// reads from its block, what it writes or removes by its conditions, in its order, and that
// reading then writing a stored task changes no byte.
#include <gtest/gtest.h>

#include "DocumentTaches.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "tasks/StructTplLien.h"
#include "tasks/TachesMail.h"

namespace {

using vttest::Classeur;
using vttest::DocumentTaches;
using vttest::Lien;

// Runs `action` on the block of the task "T" of a document holding `avant`; the document's text.
template <class Action>
std::string Apres(std::initializer_list<const char*> avant, Action action)
{
    DocumentTaches doc(Classeur(Lien(avant)));
    TtplBlocQRB* bloc = TrouveOuCreeLien("T", false);
    EXPECT_NE(bloc, nullptr);
    if (bloc)
        action(*bloc);
    return doc.Texte();
}

// Reads the stored task into `P` and writes it back: the text must not change.
template <class P, class... Args>
void RelectureIdentique(std::initializer_list<const char*> stocke, Args... args)
{
    const std::string texte = Classeur(Lien(stocke));
    EXPECT_EQ(Apres(stocke, [&](TtplBlocQRB& b) {
                  P p;
                  p.Lit(b);
                  p.Ecrit(b, args...);
              }),
              texte);
}

TEST(TachesMail, EmailWritesEachKeyByTypeAndLocation)
{
    // A new mail-program task keeps only recipient, subject and body.
    TParamEmail nouveau;
    nouveau.Destinataire = "'a@b.fr'";
    nouveau.Sujet = "'S'";
    nouveau.Corps = "'C'";
    nouveau.Signature = "'sig'";
    nouveau.DestinataireCC = "'cc'";
    nouveau.ZoneEnvoiDirectEmailOutlook = "F.DIRECT";
    nouveau.SmtpSiVantorDriveAbsent = true;
    nouveau.PJ.LocalisationPiecesJointes = "1";
    nouveau.PJ.PiecesJointes = "F.PJ";
    EXPECT_EQ(Apres({"NomCle=T", "Type=Email"}, [&](TtplBlocQRB& b) { nouveau.Ecrit(b); }),
              Classeur(Lien({"NomCle=T", "Type=Email", "Destinataire='a@b.fr'", "Sujet='S'", "Corps='C'"})));

    // A full SMTP task: read, switched to the mail program, loses every server key but keeps the
    // keys of other kinds in place.
    const std::initializer_list<const char*> smtp = {
        "NomCle=T", "Type=Email", "Serveur=1", "Destinataire=D", "Autre=x", "Sujet=S", "Corps=C", "Signature=G",
        "LocalisationPiecesJointes=2", "RepertoireBasePiecesJointes=<REP_DOSSIER_WORK_TMP>", "PiecesJointes=P",
        "CleRecherchePiecesJointes=F.ID_F", "ChampRecherchePiecesJointes=PJ.PID_F", "TablePiecesJointes=PJ",
        "ChampContenuFichierEncapsule=PJ.DOC", "ChampNomFichierEncapsule=PJ.DOC_FICHIER_NOM", "DestinataireCC=CC",
        "DestinataireBCC=BCC", "ZoneAccuseReception=F.AR"};
    EXPECT_EQ(Apres(smtp,
                    [](TtplBlocQRB& b) {
                        TParamEmail p;
                        p.Lit(b);
                        EXPECT_EQ(p.Type, TParamEmail::Smtp);
                        p.Type = TParamEmail::MailLocal;
                        p.Ecrit(b);
                    }),
              Classeur(Lien({"NomCle=T", "Type=Email", "Destinataire=D", "Autre=x", "Sujet=S", "Corps=C",
                             "ZoneAccuseReception=F.AR"})));
    // Location "2" drops the file keys even when held; "1" (or any other text) drops the table keys.
    EXPECT_EQ(Apres(smtp,
                    [](TtplBlocQRB& b) {
                        TParamEmail p;
                        p.Lit(b);
                        p.Ecrit(b);
                    }),
              Classeur(Lien({"NomCle=T", "Type=Email", "Serveur=1", "Destinataire=D", "Autre=x", "Sujet=S", "Corps=C",
                             "Signature=G", "LocalisationPiecesJointes=2", "CleRecherchePiecesJointes=F.ID_F",
                             "ChampRecherchePiecesJointes=PJ.PID_F", "TablePiecesJointes=PJ",
                             "ChampContenuFichierEncapsule=PJ.DOC", "ChampNomFichierEncapsule=PJ.DOC_FICHIER_NOM",
                             "DestinataireCC=CC", "DestinataireBCC=BCC", "ZoneAccuseReception=F.AR"})));
    for (const char* localisation : {"1", "3"}) {
        SCOPED_TRACE(localisation);
        EXPECT_EQ(Apres(smtp,
                        [&](TtplBlocQRB& b) {
                            TParamEmail p;
                            p.Lit(b);
                            p.PJ.LocalisationPiecesJointes = localisation;
                            p.Ecrit(b);
                        }),
                  Classeur(Lien({"NomCle=T", "Type=Email", "Serveur=1", "Destinataire=D", "Autre=x", "Sujet=S",
                                 "Corps=C", "Signature=G",
                                 (std::string("LocalisationPiecesJointes=") + localisation).c_str(),
                                 "RepertoireBasePiecesJointes=<REP_DOSSIER_WORK_TMP>", "PiecesJointes=P",
                                 "DestinataireCC=CC", "DestinataireBCC=BCC", "ZoneAccuseReception=F.AR"})));
    }
    // Outlook to SMTP loses the Outlook keys even with the box still ticked and the zone still chosen.
    const std::initializer_list<const char*> outlook = {"NomCle=T", "Type=Email", "Serveur=2", "Destinataire=D",
                                                        "Sujet=S", "Corps=C", "SmtpSiVantorDriveAbsent=1",
                                                        "ZoneEnvoiDirectEmailOutlook=F.DIRECT"};
    EXPECT_EQ(Apres(outlook,
                    [](TtplBlocQRB& b) {
                        TParamEmail p;
                        p.Lit(b);
                        EXPECT_TRUE(p.SmtpSiVantorDriveAbsent);
                        p.Type = TParamEmail::Smtp;
                        p.Ecrit(b);
                    }),
              Classeur(Lien({"NomCle=T", "Type=Email", "Serveur=1", "Destinataire=D", "Sujet=S", "Corps=C"})));
    RelectureIdentique<TParamEmail>(outlook);
}

TEST(TachesMail, MailingWritesByLocationEditsAndBoxes)
{
    // A new mailing with its HTML file: the three numbers at "0", no body, no old tracking key.
    TParamEmailing nouveau;
    nouveau.FichierMessageHTML = "'m.html'";
    nouveau.IdZoneEmailRetour = "F.RETOUR";   // box unticked: not written
    int rappels = 0;
    EXPECT_EQ(Apres({"NomCle=T", "Type=Emailing"}, [&](TtplBlocQRB& b) { nouveau.Ecrit(b, [&] { ++rappels; }); }),
              Classeur(Lien({"NomCle=T", "Type=Emailing", "FichierMessageHTML='m.html'", "DureeAttente=0",
                             "NbMailsLot=0", "DelaiEntre2Lots=0"})));
    EXPECT_EQ(rappels, 0);

    // A stored mailing without DureeAttente and NbMailsLot reads "0" and "": the first is written
    // back, the second stays absent; the old tracking key and an unticked return zone go; a test
    // zone stays without its box; the memo location replaces the HTML file.
    const std::initializer_list<const char*> stocke = {
        "NomCle=T", "Type=Emailing", "FichierMessageHTML='m.html'", "UrlVantorToolTracking=x", "DelaiEntre2Lots=5",
        "UrlGestionnaireTracking=", "IdZoneEmailTest=F.TEST", "IdZoneEmailRetour=F.RETOUR", "ActivationTracking=1"};
    EXPECT_EQ(Apres(stocke,
                    [&](TtplBlocQRB& b) {
                        TParamEmailing p;
                        p.Lit(b);
                        EXPECT_EQ(p.DureeAttente, "0");
                        EXPECT_EQ(p.NbMailsLot, "");
                        EXPECT_FALSE(p.MessageDansMemo);
                        EXPECT_TRUE(p.EmailUrlRetour);
                        p.MessageDansMemo = true;
                        p.Corps = "F.MEMO";
                        p.EmailUrlRetour = false;
                        p.Desabonnement.UrlDesabonnement = "desabonnement/modele_desinscription.php";
                        p.Desabonnement.UrlBaseVantorToolDesabonnement = true;
                        p.Ecrit(b, [&] { ++rappels; });
                    }),
              Classeur(Lien({"NomCle=T", "Type=Emailing", "DelaiEntre2Lots=5", "IdZoneEmailTest=F.TEST",
                             "ActivationTracking=1", "Corps=F.MEMO", "DureeAttente=0",
                             "UrlDesabonnement=desabonnement/modele_desinscription.php",
                             "UrlBaseVantorToolDesabonnement=1"})));
    EXPECT_EQ(rappels, 1);

    const std::initializer_list<const char*> complet = {
        "NomCle=T", "Type=Emailing", "Corps=F.MEMO", "FichierDonnees=D", "Sujet=S", "RepertoireBasePiecesJointes=R",
        "PiecesJointes=P", "DureeAttente=2", "ActivationTracking=1", "UrlDesabonnement=u", "UrlBaseVantorToolDesabonnement=1",
        "UrlConfirmationDesabonnement=c", "UrlBaseVantorToolConfirmationDesabonnement=1", "NbMailsLot=10",
        "DelaiEntre2Lots=60", "UrlGestionnaireTracking=http://t", "IdZoneCleUnique=F.ID", "EmailTestOk=1",
        "IdZoneEmailTest=F.TEST", "IdZoneEmailRetour=F.RETOUR"};
    RelectureIdentique<TParamEmailing>(complet);
}

TEST(TachesMail, NotificationsWriteTheChosenTypeOnly)
{
    // A new task: internal, screen only, the default sender.
    TParamNotifications nouveau;
    EXPECT_EQ(Apres({"NomCle=T", "Type=Notifications"}, [&](TtplBlocQRB& b) { nouveau.Ecrit(b, "sous/Fiche.qrb"); }),
              Classeur(Lien({"NomCle=T", "Type=Notifications", "CodeUtilisateurEmetteur=<CODE_UTILISATEUR>",
                             "DateHeureNotification=", "CodesUtilisateursDestinataires=", "NotificationEcranOk=1",
                             "NotificationEmailOk=0", "MessageNotification=", "TitreNotification=",
                             "NotificationSmsOk=0", "NotificationNomFichierQRB=sous/Fiche.qrb"})));

    // Internal by SMS only: the shared title and message are neither read nor kept; an empty
    // sender reads as the default.
    const std::initializer_list<const char*> sms = {
        "NomCle=T", "Type=Notifications", "CodeUtilisateurEmetteur=", "DateHeureNotification=", "NotificationEcranOk=0",
        "NotificationEmailOk=0", "TitreNotification=t", "MessageNotification=m", "NotificationSmsOk=1",
        "MessageNotificationSms=s", "NotificationNomFichierQRB=Fiche.qrb"};
    EXPECT_EQ(Apres(sms,
                    [](TtplBlocQRB& b) {
                        TParamNotifications p;
                        p.Lit(b);
                        EXPECT_EQ(p.Emetteur, "<CODE_UTILISATEUR>");
                        EXPECT_EQ(p.Interne.Titre, "");
                        p.Emetteur.clear();
                        p.Ecrit(b, "Fiche.qrb");
                    }),
              Classeur(Lien({"NomCle=T", "Type=Notifications", "CodeUtilisateurEmetteur=", "DateHeureNotification=",
                             "NotificationEcranOk=0", "NotificationEmailOk=0", "NotificationSmsOk=1",
                             "MessageNotificationSms=s", "NotificationNomFichierQRB=Fiche.qrb",
                             "CodesUtilisateursDestinataires="})));

    // Internal to external by SMS: the internal keys and the unused shared keys go; the internal
    // texts are not carried over.
    const std::initializer_list<const char*> interne = {
        "NomCle=T", "Type=Notifications", "CodeUtilisateurEmetteur=U", "DateHeureNotification=", "CodesUtilisateursDestinataires=A;B",
        "NotificationEcranOk=1", "NotificationEmailOk=1", "MessageNotification=m", "TitreNotification=t",
        "NotificationSmsOk=0", "NotificationNomFichierQRB=Fiche.qrb"};
    EXPECT_EQ(Apres(interne,
                    [](TtplBlocQRB& b) {
                        TParamNotifications p;
                        p.Lit(b);
                        EXPECT_EQ(p.Interne.Message, "m");
                        p.Externe = true;
                        p.SmsExterne = true;
                        p.TelSms = "F.TEL";
                        EXPECT_TRUE(p.CanalChoisi());
                        p.Ecrit(b, "Fiche.qrb");
                    }),
              Classeur(Lien({"NomCle=T", "Type=Notifications", "CodeUtilisateurEmetteur=U", "DateHeureNotification=",
                             "NotificationEmailOk=0", "NotificationSmsOk=1", "NotificationNomFichierQRB=Fiche.qrb",
                             "TypeNotificationExterneOk=1", "TelSmsDestinataire=F.TEL", "MessageNotificationSms="})));

    RelectureIdentique<TParamNotifications>(interne, "Fiche.qrb");
    RelectureIdentique<TParamNotifications>(
        {"NomCle=T", "Type=Notifications", "CodeUtilisateurEmetteur=U", "DateHeureNotification=D",
         "TypeNotificationExterneOk=1", "NotificationEmailOk=1", "AdressesEmailDestinataire=a", "MessageNotification=m",
         "TitreNotification=t", "NotificationSmsOk=1", "TelSmsDestinataire=n", "MessageNotificationSms=s",
         "NotificationNomFichierQRB=Fiche.qrb"},
        "Fiche.qrb");

    TParamNotifications aucun;
    aucun.EcranInterne = false;
    EXPECT_FALSE(aucun.CanalChoisi());
    aucun.Externe = true;
    aucun.EmailExterne = true;
    EXPECT_TRUE(aucun.CanalChoisi());
}

TEST(TachesMail, AttachmentFieldsAndSearchZones)
{
    TTableBDD table("pj");
    const std::pair<const char*, const char*> champs[] = {
        {"pj.DOC", "L"},          {"pj.DOC_FICHIER_NOM", "A"}, {"pj.AUTRE_FICHIER_NOM", "N"},
        {"pj.X_FICHIER_NOM_2", "A"}, {"pj.ID_PJ", "A"},        {"pj.PID_MAIL", "A"},
        {"pj.PID_NUM", "N"},      {"pj.ANNEXE", "L"},          {"pj.NOTE", "A"}};
    for (const auto& [nom, type] : champs) {
        auto c = std::make_unique<TChampBDD>(&table);
        c->Nom = nom;
        c->Type = type;
        table.Champs.push_back(std::move(c));
    }
    const TChampsPiecesJointes l = ChampsPiecesJointes(&table);
    EXPECT_EQ(l.Contenu, (std::vector<std::string>{"PJ.ANNEXE", "PJ.DOC"}));
    EXPECT_EQ(l.NomFichier, std::vector<std::string>{"PJ.DOC_FICHIER_NOM"});
    EXPECT_EQ(l.Recherche, (std::vector<std::string>{"PJ.ID_PJ", "PJ.PID_MAIL"}));
    EXPECT_TRUE(ChampsPiecesJointes(nullptr).Contenu.empty());

    TListeTabStrings zones;
    zones.AjouteLigne("CLIENTS.ID_CLIENT", "Champ");
    zones.AjouteLigne("CLIENTS.NOM", "Saisie");
    zones.AjouteLigne("MAILS.PID_CLIENT", "Saisie");
    zones.AjouteLigne("MAILS.id_x", "Saisie");
    zones.AjouteLigne("MAILS.AR", "Case \xE0 cocher");
    EXPECT_EQ(ZonesCleRecherche(zones), (std::vector<std::string>{"CLIENTS.ID_CLIENT", "MAILS.PID_CLIENT"}));
    EXPECT_EQ(ZonesDuType(zones, "Case \xE0 cocher"), std::vector<std::string>{"MAILS.AR"});
    EXPECT_EQ(ZonesDuType(zones, "").size(), 5u);
}

} // namespace
