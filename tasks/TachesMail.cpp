#include "tasks/TachesMail.h"

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/StructQRB.h"

namespace {

bool ContientCleId(std::string_view nom)
{
    return nom.find(".ID_") != std::string_view::npos || nom.find(".PID_") != std::string_view::npos;
}

std::string Cellule(const TListeTabStrings& table, int ligne, int colonne)
{
    const std::string* c = table.DonneCellule(ligne, colonne);
    return c ? *c : std::string();
}

} // namespace

void AppliqueEcritures(TtplBlocQRB& bloc, std::initializer_list<TEcritureCle> table)
{
    for (const TEcritureCle& e : table) {
        if (e.Ecrit)
            bloc.EcritParametre(e.Cle, e.Valeur);
        else
            bloc.SupprimeParametre(e.Cle);
    }
}

std::string_view TexteDrapeau(bool drapeau)
{
    return drapeau ? "1" : "0";
}

TChampsPiecesJointes ChampsPiecesJointes(const TTableBDD* table)
{
    TChampsPiecesJointes l;
    if (!table)
        return l;
    for (const auto& c : table->Champs) {
        if (!c)
            continue;
        const std::string nom = c->DonneNomMajuscules();
        if (c->Type == "L")
            l.Contenu.push_back(nom);
        if (c->Type == "A" && std::string_view(nom).ends_with("_FICHIER_NOM"))
            l.NomFichier.push_back(nom);
        if (c->Type == "A" && ContientCleId(nom))
            l.Recherche.push_back(nom);
    }
    for (auto* liste : {&l.Contenu, &l.NomFichier, &l.Recherche})
        std::sort(liste->begin(), liste->end());
    return l;
}

std::vector<std::string> ZonesCleRecherche(const TListeTabStrings& zones)
{
    std::vector<std::string> ids;
    for (int i = 0; i < zones.DonneNombre(); ++i)
        if (std::string id = Cellule(zones, i, 0); ContientCleId(id))
            ids.push_back(std::move(id));
    return ids;
}

std::vector<std::string> ZonesDuType(const TListeTabStrings& zones, std::string_view libelle)
{
    std::vector<std::string> ids;
    for (int i = 0; i < zones.DonneNombre(); ++i)
        if (libelle.empty() || Cellule(zones, i, 1) == libelle)
            ids.push_back(Cellule(zones, i, 0));
    return ids;
}

// --- E-mail

void TParamEmail::Lit(const TtplBlocQRB& bloc)
{
    const std::string serveur = bloc.LitParametre("Serveur");
    Type = serveur == "1" ? Smtp : serveur == "2" ? Outlook : MailLocal;
    Destinataire = bloc.LitParametre("Destinataire");
    Sujet = bloc.LitParametre("Sujet");
    Corps = bloc.LitParametre("Corps");
    Signature = bloc.LitParametre("Signature");
    DestinataireCC = bloc.LitParametre("DestinataireCC");
    DestinataireBCC = bloc.LitParametre("DestinataireBCC");
    SmtpSiVantorDriveAbsent = bloc.LitParametre("SmtpSiVantorDriveAbsent") == "1";
    ZoneEnvoiDirectEmailOutlook = bloc.LitParametre("ZoneEnvoiDirectEmailOutlook");
    ZoneAccuseReception = bloc.LitParametre("ZoneAccuseReception");
    PJ.LocalisationPiecesJointes = bloc.LitParametre("LocalisationPiecesJointes");
    PJ.CleRecherchePiecesJointes = bloc.LitParametre("CleRecherchePiecesJointes");
    PJ.ChampRecherchePiecesJointes = bloc.LitParametre("ChampRecherchePiecesJointes");
    PJ.TablePiecesJointes = bloc.LitParametre("TablePiecesJointes");
    PJ.ChampContenuFichierEncapsule = bloc.LitParametre("ChampContenuFichierEncapsule");
    PJ.ChampNomFichierEncapsule = bloc.LitParametre("ChampNomFichierEncapsule");
    PJ.RepertoireBasePiecesJointes = bloc.LitParametre("RepertoireBasePiecesJointes");
    PJ.PiecesJointes = bloc.LitParametre("PiecesJointes");
}

void TParamEmail::Ecrit(TtplBlocQRB& bloc) const
{
    const bool serveur = Type != MailLocal;
    const bool fichiers = serveur && !PJ.DansTable();
    const bool table = serveur && PJ.DansTable();
    auto si = [](bool condition, const std::string& valeur) { return condition && !valeur.empty(); };
    AppliqueEcritures(bloc, {
        {"Serveur", serveur, Type == Outlook ? "2" : "1"},
        {"Destinataire", true, Destinataire},
        {"Sujet", true, Sujet},
        {"Corps", true, Corps},
        {"Signature", si(serveur, Signature), Signature},
        {"LocalisationPiecesJointes", si(serveur, PJ.LocalisationPiecesJointes), PJ.LocalisationPiecesJointes},
        {"RepertoireBasePiecesJointes", si(fichiers, PJ.RepertoireBasePiecesJointes), PJ.RepertoireBasePiecesJointes},
        {"PiecesJointes", si(fichiers, PJ.PiecesJointes), PJ.PiecesJointes},
        {"CleRecherchePiecesJointes", si(table, PJ.CleRecherchePiecesJointes), PJ.CleRecherchePiecesJointes},
        {"ChampRecherchePiecesJointes", si(table, PJ.ChampRecherchePiecesJointes), PJ.ChampRecherchePiecesJointes},
        {"TablePiecesJointes", si(table, PJ.TablePiecesJointes), PJ.TablePiecesJointes},
        {"ChampContenuFichierEncapsule", si(table, PJ.ChampContenuFichierEncapsule), PJ.ChampContenuFichierEncapsule},
        {"ChampNomFichierEncapsule", si(table, PJ.ChampNomFichierEncapsule), PJ.ChampNomFichierEncapsule},
        {"DestinataireCC", si(serveur, DestinataireCC), DestinataireCC},
        {"DestinataireBCC", si(serveur, DestinataireBCC), DestinataireBCC},
        {"SmtpSiVantorDriveAbsent", Type == Outlook && SmtpSiVantorDriveAbsent, "1"},
        {"ZoneEnvoiDirectEmailOutlook", si(Type == Outlook, ZoneEnvoiDirectEmailOutlook), ZoneEnvoiDirectEmailOutlook},
        {"ZoneAccuseReception", !ZoneAccuseReception.empty(), ZoneAccuseReception},
    });
}

// --- Mailing

void TParamEmailing::Lit(const TtplBlocQRB& bloc)
{
    FichierMessageHTML = bloc.LitParametre("FichierMessageHTML");
    FichierDonnees = bloc.LitParametre("FichierDonnees");
    Sujet = bloc.LitParametre("Sujet");
    RepertoireBasePiecesJointes = bloc.LitParametre("RepertoireBasePiecesJointes");
    PiecesJointes = bloc.LitParametre("PiecesJointes");
    Corps = bloc.LitParametre("Corps");
    IdZoneCleUnique = bloc.LitParametre("IdZoneCleUnique");
    if (std::string duree = bloc.LitParametre("DureeAttente"); !duree.empty())
        DureeAttente = std::move(duree);
    NbMailsLot = bloc.LitParametre("NbMailsLot");
    DelaiEntre2Lots = bloc.LitParametre("DelaiEntre2Lots");
    UrlGestionnaireTracking = bloc.LitParametre("UrlGestionnaireTracking");
    ActivationTracking = bloc.LitParametre("ActivationTracking") == "1";
    Desabonnement.UrlDesabonnement = bloc.LitParametre("UrlDesabonnement");
    Desabonnement.UrlConfirmationDesabonnement = bloc.LitParametre("UrlConfirmationDesabonnement");
    Desabonnement.UrlBaseVantorToolDesabonnement = bloc.LitParametre("UrlBaseVantorToolDesabonnement") == "1";
    Desabonnement.UrlBaseVantorToolConfirmationDesabonnement =
        bloc.LitParametre("UrlBaseVantorToolConfirmationDesabonnement") == "1";
    if (bloc.LitParametre("EmailTestOk") == "1")
        EmailTestOk = true;
    IdZoneEmailTest = bloc.LitParametre("IdZoneEmailTest");
    IdZoneEmailRetour = bloc.LitParametre("IdZoneEmailRetour");
    if (!IdZoneEmailRetour.empty())
        EmailUrlRetour = true;
    MessageDansMemo = !Corps.empty();
}

void TParamEmailing::Ecrit(TtplBlocQRB& bloc, const std::function<void()>& apresTracking) const
{
    auto rempli = [](const std::string& v) { return !v.empty(); };
    AppliqueEcritures(bloc, {
        {"Corps", MessageDansMemo, Corps},
        {"FichierMessageHTML", !MessageDansMemo, FichierMessageHTML},
        {"FichierDonnees", rempli(FichierDonnees), FichierDonnees},
        {"Sujet", rempli(Sujet), Sujet},
        {"RepertoireBasePiecesJointes", rempli(RepertoireBasePiecesJointes), RepertoireBasePiecesJointes},
        {"PiecesJointes", rempli(PiecesJointes), PiecesJointes},
        {"DureeAttente", rempli(DureeAttente), DureeAttente},
        {"ActivationTracking", ActivationTracking, "1"},
    });
    if (ActivationTracking && apresTracking)
        apresTracking();
    const TParamDesabonnement& d = Desabonnement;
    AppliqueEcritures(bloc, {
        {"UrlDesabonnement", rempli(d.UrlDesabonnement), d.UrlDesabonnement},
        {"UrlBaseVantorToolDesabonnement", d.UrlBaseVantorToolDesabonnement, "1"},
        {"UrlConfirmationDesabonnement", rempli(d.UrlConfirmationDesabonnement), d.UrlConfirmationDesabonnement},
        {"UrlBaseVantorToolConfirmationDesabonnement", d.UrlBaseVantorToolConfirmationDesabonnement, "1"},
        {"NbMailsLot", rempli(NbMailsLot), NbMailsLot},
        {"DelaiEntre2Lots", rempli(DelaiEntre2Lots), DelaiEntre2Lots},
        {"UrlGestionnaireTracking", rempli(UrlGestionnaireTracking), UrlGestionnaireTracking},
        {"IdZoneCleUnique", rempli(IdZoneCleUnique), IdZoneCleUnique},
        {"UrlVantorToolTracking", false},
        {"EmailTestOk", EmailTestOk, "1"},
        {"IdZoneEmailTest", rempli(IdZoneEmailTest), IdZoneEmailTest},
        {"IdZoneEmailRetour", EmailUrlRetour && rempli(IdZoneEmailRetour), IdZoneEmailRetour},
    });
}

// --- Notifications

void TParamNotifications::Lit(const TtplBlocQRB& bloc)
{
    Emetteur = bloc.LitParametre("CodeUtilisateurEmetteur");
    DateHeure = bloc.LitParametre("DateHeureNotification");
    const bool email = bloc.LitParametre("NotificationEmailOk") == "1";
    const bool sms = bloc.LitParametre("NotificationSmsOk") == "1";
    Externe = bloc.LitParametre("TypeNotificationExterneOk") == "1";
    if (Externe) {
        EmailExterne = email;
        SmsExterne = sms;
        if (email) {
            AdressesEmail = bloc.LitParametre("AdressesEmailDestinataire");
            Tiers.Titre = bloc.LitParametre("TitreNotification");
            Tiers.Message = bloc.LitParametre("MessageNotification");
        }
        if (sms) {
            TelSms = bloc.LitParametre("TelSmsDestinataire");
            Tiers.MessageSms = bloc.LitParametre("MessageNotificationSms");
        }
    } else {
        CodesDestinataires = bloc.LitParametre("CodesUtilisateursDestinataires");
        EcranInterne = bloc.LitParametre("NotificationEcranOk") != "0";
        EmailInterne = email;
        SmsInterne = sms;
        if (EcranInterne || email) {
            Interne.Titre = bloc.LitParametre("TitreNotification");
            Interne.Message = bloc.LitParametre("MessageNotification");
        }
        if (sms)
            Interne.MessageSms = bloc.LitParametre("MessageNotificationSms");
    }
    if (Emetteur.empty())
        Emetteur = EmetteurDefaut;
}

void TParamNotifications::Ecrit(TtplBlocQRB& bloc, std::string_view nomQRB) const
{
    AppliqueEcritures(bloc, {{"CodeUtilisateurEmetteur", true, Emetteur}, {"DateHeureNotification", true, DateHeure}});
    if (Externe)
        AppliqueEcritures(bloc, {
            {"NotificationEcranOk", false},
            {"CodesUtilisateursDestinataires", false},
            {"TypeNotificationExterneOk", true, "1"},
            {"NotificationEmailOk", true, TexteDrapeau(EmailExterne)},
            {"AdressesEmailDestinataire", EmailExterne, AdressesEmail},
            {"MessageNotification", EmailExterne, Tiers.Message},
            {"TitreNotification", EmailExterne, Tiers.Titre},
            {"NotificationSmsOk", true, TexteDrapeau(SmsExterne)},
            {"TelSmsDestinataire", SmsExterne, TelSms},
            {"MessageNotificationSms", SmsExterne, Tiers.MessageSms},
        });
    else
        AppliqueEcritures(bloc, {
            {"TypeNotificationExterneOk", false},
            {"AdressesEmailDestinataire", false},
            {"TelSmsDestinataire", false},
            {"CodesUtilisateursDestinataires", true, CodesDestinataires},
            {"NotificationEcranOk", true, TexteDrapeau(EcranInterne)},
            {"NotificationEmailOk", true, TexteDrapeau(EmailInterne)},
            {"MessageNotification", EcranInterne || EmailInterne, Interne.Message},
            {"TitreNotification", EcranInterne || EmailInterne, Interne.Titre},
            {"NotificationSmsOk", true, TexteDrapeau(SmsInterne)},
            {"MessageNotificationSms", SmsInterne, Interne.MessageSms},
        });
    bloc.EcritParametre("NotificationNomFichierQRB", nomQRB);
}

bool TParamNotifications::CanalChoisi() const
{
    return Externe ? EmailExterne || SmsExterne : EcranInterne || EmailInterne || SmsInterne;
}
