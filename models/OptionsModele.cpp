/*
 * Runs the options of a model script one at a time: each option string is split into keyed
 * parameters, and its dlg-type selects a handler that shows a dialog or message and, for two of
 * the four types, edits a QRB and saves it. The mode decides which document is edited: the
 * caller's open one in mode 4, otherwise a file loaded for that single option. Handlers check
 * their required parameters first, then obtain the document, make it current for as long as they
 * work on it, and save only after the dialog has been accepted.
 */
#include "models/OptionsModele.h"

#include <memory>

#include "base/AnalyseFichier.h"
#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/CorpsModele.h"
#include "models/DialoguesScript.h"
#include "qrb/DocumentCourant.h"
#include "models/LectureModele.h"
#include "models/MoteurScript.h"
#include "models/TextesScripts.h"
#include "platform/Messages.h"
#include "base/Chaines.h"
#include "platform/Fichiers.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::scripts;

namespace {

void Message(std::string_view texte)
{
    plat::Messages().Information(tx::Titre, texte);
}

// "<dossier>\system\config\<name>" with "\" separators; empty for a name that would leave it.
std::string CheminQRB(const std::string& nom)
{
    // The name is tested before its separators are changed, and an empty result tells the caller
    // to stop since the message has already been shown. A name such as "clients/fiche.qrb" becomes
    // the configuration folder followed by "clients\fiche.qrb".
    if (nom.empty() || !EstNomRelatifSur(nom)) {
        Message(AvecValeur(tx::NomHorsDossier, nom));
        return {};
    }
    return JoinChemin(RepConfigDossier(), RemplaceTout(nom, "/", "\\"));
}

// Holds the context shared by all options of one pass. The constructor arguments are kept as
// references or a raw pointer, so they must outlive the object.
class TPasseOptions {
public:
    TPasseOptions(TDialoguesScript& dialogues, const std::string& nomQRB, const TListeStrings& variables, int mode,
                  TStructureQRB* document)
        : dialogues_(dialogues), nomQRB_(nomQRB), variables_(variables), mode_(mode), document_(document)
    {
    }

    void Execute(const std::string& option)
    {
        DecoupeOption(option, paires_);
        // An option without dlg-type, or with a type not listed below, is passed over without a
        // message.
        const std::string* type = paires_.ChercheCle("dlg-type");
        if (!type)
            return;
        if (*type == "CREATION_BOUTON_APPELANT")
            BoutonAppelant();
        else if (*type == "REQUETE")
            Requete();
        else if (*type == "AFFICHE_MESSAGE")
            AfficheMessage();
        else if (*type == "INIT_CLE_CREATION")
            InitCles();
    }

private:
    const std::string* Parametre(std::string_view cle) const { return paires_.ChercheCle(cle); }
    // Gives an empty string for a missing parameter as well as for an empty one. Handlers that
    // must tell the two apart test Parametre first.
    std::string Substitue(std::string_view cle) const
    {
        const std::string* v = Parametre(cle);
        return v ? SubstitueVariables(*v, variables_) : std::string();
    }

    // The name of the QRB the option works on; false (after its message) when mode 2 lacks it.
    bool NomQRB(std::string& nom, std::string_view messageAbsent) const
    {
        // Only mode 2 takes the name from the option itself; the other modes use the name given
        // for the whole pass.
        if (mode_ != 2) {
            nom = nomQRB_;
            return true;
        }
        if (!Parametre("dlg-nom-qrb-courant")) {
            Message(messageAbsent);
            return false;
        }
        nom = Substitue("dlg-nom-qrb-courant");
        return true;
    }

    // The working document: the given one in mode 4, else the named QRB loaded into `charge`;
    // null when it cannot be had (a file that does not load is never written back).
    TStructureQRB* DocumentTravail(std::unique_ptr<TStructureQRB>& charge, std::string_view messageAbsent) const
    {
        // The caller keeps ownership here and `charge` stays empty. The pointer may be null, which
        // callers treat like a document that could not be loaded.
        if (mode_ == 4)
            return document_;
        std::string nom;
        if (!NomQRB(nom, messageAbsent))
            return nullptr;
        const std::string chemin = CheminQRB(nom);
        if (chemin.empty())
            return nullptr;
        charge = std::make_unique<TStructureQRB>();
        if (!charge->ChargeFichier(chemin))
            return nullptr;
        // The result points into `charge`, so the caller's unique_ptr has to live as long as the
        // document is used.
        return charge.get();
    }

    static void Enregistre(TStructureQRB& document)
    {
        // A failed write is reported with the document's path but not returned, so the pass
        // carries on.
        if (!document.EnregistreFichier())
            Message(AvecValeur(tx::EcritureImpossible, plat::CheminAffichage(document.NomFichier)));
    }

    void BoutonAppelant()
    {
        // Mode 4 works on an open document and has no QRB name that a button could call.
        if (mode_ == 4) {
            Message(tx::BoutonEnModeTraitement);
            return;
        }
        std::string nom;
        if (!NomQRB(nom, tx::BoutonSansQRB))
            return;
        dialogues_.CreationBoutonAppelant(nom, FabriqueCodeChemin(nom.c_str()), Substitue("dlg-infos"),
                                          Substitue("dlg-titre"));
    }

    void Requete()
    {
        const std::string cle = Substitue("dlg-nom-cle-trt");
        if (!Parametre("dlg-tables")) {
            Message(tx::RequeteSansTables);
            return;
        }
        // Once dlg-tables is known to be present, its substituted value may still be empty and
        // goes to the dialog as it is.
        const std::string tables = Substitue("dlg-tables");
        std::unique_ptr<TStructureQRB> charge;
        TStructureQRB* document = DocumentTravail(charge, tx::RequeteSansQRB);
        if (!document)
            return;
        // Declared after `charge`, so it is destroyed first: the document stops being current
        // before a loaded one is freed.
        TDocumentCourant courant(document);
        TtplBlocQRB* traitement = document->TrouveTraitement(cle);
        // When no step has the requested key, the first step of the printing type is used instead.
        // If there is none either, the option ends without a message.
        if (!traitement) {
            for (TtplBlocQRB* b : document->ListeBlocs("tpl_traitement")) {
                if (document->LitConfig(b, "TypeTraitement") == TexteTypeTraitement(TRAITEMENT_IMPRESSION)) {
                    traitement = b;
                    break;
                }
            }
        }
        if (!traitement)
            return;
        // The dialog edits the step inside the document, so the whole document is saved, and only
        // when the dialog returns true.
        if (dialogues_.Requete(traitement, tables, Substitue("dlg-titre"), Substitue("dlg-infos")))
            Enregistre(*document);
    }

    void AfficheMessage()
    {
        // Only a missing key is an error; a dlg-message that is present but empty still opens the
        // notice.
        if (!Parametre("dlg-message")) {
            Message(tx::OptionMessageSansTexte);
            return;
        }
        dialogues_.Notice(Substitue("dlg-message"), Substitue("dlg-titre"));
    }

    // TableBDD of the first standard form (TypeTraitement 2) of the document.
    static std::string TableFormulaireStandard(const TStructureQRB& document)
    {
        // The first matching step decides, even if its TableBDD is empty. The caller handles an
        // empty name and a missing form the same way.
        for (const TtplBlocQRB* b : document.ListeBlocs("tpl_traitement"))
            if (document.LitConfig(b, "TypeTraitement") == TexteTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD))
                return document.LitConfig(b, "TableBDD");
        return {};
    }

    // Offers the key fields of the table behind a link's target form, then stores the chosen
    // initialisations as numbered parameters of the link. Nothing in the document changes before
    // the dialog is accepted.
    void InitCles()
    {
        if (!Parametre("dlg-nom-cle-lien")) {
            Message(tx::InitSansLien);
            return;
        }
        const std::string lien = Substitue("dlg-nom-cle-lien");
        std::unique_ptr<TStructureQRB> charge;
        TStructureQRB* document = DocumentTravail(charge, tx::InitSansQRB);
        if (!document)
            return;
        TDocumentCourant courant(document);
        // The link is searched for only inside the link binder. A missing binder and a missing
        // link give the same message.
        TtplBlocQRB* classeur = document->TrouveBlocNomCle(nullptr, "tpl_classeur_liens");
        TtplBlocQRB* bloc = classeur ? document->TrouveBlocNomCle(classeur, "tpl_lien", &lien) : nullptr;
        if (!bloc) {
            Message(AvecValeur(tx::InitLienAbsent, lien));
            return;
        }
        const std::string cible = bloc->LitParametre("TraitementCible");
        if (cible.empty()) {
            Message(tx::InitSansCible);
            return;
        }
        // A link that targets its own QRB reads the table from the document in memory, so the file
        // is not loaded a second time.
        const bool memeFichier = document->DonneNomRelatif() == cible;
        TListeTabStrings zones;
        // The zones come from the document that holds the link, whichever file the target is in.
        document->RecenseZones(zones, false, true, false, false);
        std::string table;
        if (memeFichier) {
            table = TableFormulaireStandard(*document);
        } else {
            const std::string chemin = CheminQRB(cible);
            if (chemin.empty())
                return;
            // The target is current only inside this block. `courantCible` is declared after
            // `autre` and therefore ends before it, and the link's document is current again when
            // the dialog opens.
            TStructureQRB autre;
            TDocumentCourant courantCible(&autre);
            if (!autre.ChargeFichier(chemin)) {
                Message(AvecValeur(tx::InitCibleAbsente, plat::CheminAffichage(chemin)));
                return;
            }
            table = TableFormulaireStandard(autre);
        }
        // Without a table or a database manager there are no fields to propose, so the option
        // stops quietly.
        if (table.empty() || !GestionnaireBDD)
            return;
        TListeStrings champs, cles;
        GestionnaireBDD->ListeChamps(champs, table);
        // Keeps only the fields whose text contains ".PID_": "CLIENTS.PID_CLIENT" is kept,
        // "CLIENTS.NOM" is not.
        for (int i = 0; i < champs.DonneNombre(); ++i)
            if (const std::string* c = champs.DonneChaine(i); c && c->find(".PID_") != std::string::npos)
                cles.Ajoute(*c);
        if (cles.DonneNombre() == 0)
            return;
        TListeStrings resultat;
        if (!dialogues_.InitCles(memeFichier, zones, resultat, cles, Substitue("dlg-titre"), Substitue("dlg-infos")))
            return;
        // Removes the old parameters from number 1 up to the first missing number. With three old
        // entries and two new ones, 1 to 3 go and then 1 and 2 are written; without this step the
        // old 3 would remain.
        for (int n = 1; bloc->SupprimeParametre("InitialisationCle" + std::to_string(n)); ++n) {
        }
        int n = 0;
        // The number advances only for an entry that exists, which keeps the sequence free of
        // gaps. The removal loop above depends on that, as it stops at the first gap.
        for (int i = 0; i < resultat.DonneNombre(); ++i)
            if (const std::string* r = resultat.DonneChaine(i))
                bloc->EcritParametre("InitialisationCle" + std::to_string(++n), *r);
        Enregistre(*document);
    }

    TDialoguesScript& dialogues_;
    const std::string& nomQRB_;
    const TListeStrings& variables_;
    int mode_;
    TStructureQRB* document_;
    // Parameters of the option being run, filled by Execute and read by the handlers through
    // Parametre.
    TListeStrings paires_{true};
};

} // namespace

void ExecuteOptionsModele(TDialoguesScript& dialogues, const std::string& nomQRB, const std::vector<std::string>& options,
                          const TListeStrings& variables, int mode, TStructureQRB* document)
{
    // One object serves all options, run in the order given. Outside mode 4 each option that needs
    // the document loads it again from its file, so it sees what earlier options saved.
    TPasseOptions passe(dialogues, nomQRB, variables, mode, document);
    for (const std::string& option : options)
        passe.Execute(option);
}
