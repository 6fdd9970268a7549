#pragma once
// The parameters of the task kinds whose keys map one to one onto members: one small struct per
// kind and its key table (base/TableCles.h), in the order the editor writes the keys; the editor
// reads and writes them with cles::LitBloc and cles::EcritBloc (qrb/ClesBloc.h). What a kind
// decides beyond that (a member cleared when its box is off, a value shown in a list) stays in
// its editor.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/TableCles.h"

// "EnregistreFiche": the form saved, the confirmations asked, the save condition.
struct TParamEnregistreFiche {
    std::string NomCleTraitementFiche;
    bool ConfirmationEnCreation = false, ConfirmationEnModification = false;
    std::string ContenuMessageCreation, ContenuMessageModification;
    std::string FmlConditionEnregistrement, FmlMsgErreurConditionEnregistrement;
    static std::span<const cles::Cle<TParamEnregistreFiche>> Cles();
};

// "Telephone": the number, dialled directly or through the CTI.
struct TParamTelephone {
    std::string NoTelephone;
    bool NumerotationCTI = false;
    static std::span<const cles::Cle<TParamTelephone>> Cles();
};

// "SMS": the number and the message.
struct TParamSms {
    std::string NoTelephone, Message;
    static std::span<const cles::Cle<TParamSms>> Cles();
};

// "ExecuteProgrammeWindows": the program and its arguments.
struct TParamProgrammeWindows {
    std::string NomExecutable, Parametres;
    static std::span<const cles::Cle<TParamProgrammeWindows>> Cles();
};

// "SuppressionRepertoires": the folder deleted, the question asked, the date limit.
struct TParamSuppressionRepertoires {
    std::string RepertoireASupprimerBase;
    bool MessageConfirmationSupprimerRepertoire = false;
    std::string FmlRepertoireASupprimerRelatif, FmlDateLimite;
    static std::span<const cles::Cle<TParamSuppressionRepertoires>> Cles();
};

// "Map_Geocodage_ponctuel_ram": the address and the zones that receive the result.
struct TParamGeocodagePonctuel {
    std::string MAPAdresseAConvertir, MAPZoneLatitude, MAPZoneLongitude, MAPZoneAdresseGeocodee,
        MAPZoneQualiteGeocodage;
    static std::span<const cles::Cle<TParamGeocodagePonctuel>> Cles();
};

// "Map_Localisation_Courante": the zones that receive the position.
struct TParamLocalisationCourante {
    std::string MAPZoneLatitude, MAPZoneLongitude;
    static std::span<const cles::Cle<TParamLocalisationCourante>> Cles();
};

// "ParamActionRecurrentes": the series' dates, its deletion and its notification task.
struct TParamActionsRecurrentes {
    std::string DateDebut, DateFin, SuiviPar, FmlSuppressionSerie, FmlTexteSuppression, TacheNotification,
        FmlExecutionNotification;
    static std::span<const cles::Cle<TParamActionsRecurrentes>> Cles();
};

// "ExportListeSimplifiee": the list exported, the file and its format.
struct TParamExportListe {
    std::string NomCleTraitementListe, RepertoireBase, NomFichier, Separateur;
    bool ExclureColonneCachee = false;
    std::string Delimiteur;
    static std::span<const cles::Cle<TParamExportListe>> Cles();
};

// "Saisie_Rapide": the tasks run on save and load, and the window's title, size and position
// (its numbered input objects follow the table).
struct TParamSaisieRapide {
    std::string TacheEnregistrement, TacheChargement, Titre, Hauteur, Largeur, Position;
    static std::span<const cles::Cle<TParamSaisieRapide>> Cles();
};

// "VantorDriveOffice": the file opened and the condition that allows it.
struct TParamVantorDrive {
    std::string RepertoireBaseVantorDrive, NomFichierVantorDrive, AutoriserVantorDriveSi;
    static std::span<const cles::Cle<TParamVantorDrive>> Cles();
};

// "CreationAutomatique": the table a record is made in, the multi-user code it gets, and the
// form opened on it afterwards (no form when the jump is off).
struct TParamFicheAutomatique {
    std::string TableCreationAutomatique, InitCodeMultiUsers;
    bool AllerFicheOK = false;
    std::string NomCleTraitementFiche;
    static std::span<const cles::Cle<TParamFicheAutomatique>> Cles();
};

// "Map_Afficher_Points" in statistics mode: the numeric column and the circles' diameters at its
// smallest and largest value; written in that mode only, removed in the others.
struct TParamCarteStatistique {
    std::string MAPColonneNumeriqueStatistique, MAPDiametreValeurMinimale, MAPDiametreValeurMaximale;
    static std::span<const cles::Cle<TParamCarteStatistique>> Cles();
};

// "FichiersEncapsules": the table of stored files, its five fields (content, name, size, type,
// date) and the thumbnail's, written first (`Cles`); the thumbnail's size, written when the
// thumbnail is updated and removed otherwise (`ClesTailleVignette`); then the search key, the
// condition, the display and what opens the files (`ClesAffichage`).
struct TParamFichiersEncapsules {
    std::string TableFichierBinaire;
    std::string ChampContenu, ChampNom, ChampTaille, ChampType, ChampDate;
    bool MajVignette = false;
    std::string VignetteContenu, VignetteNom, VignetteTaille, VignetteType, VignetteDate;
    std::string LargeurVignette, HauteurVignette;
    std::string CleRechercheFichierBinaire, FmlAutoriseSiFichierBinaire, TypeAffichage, LargeurMaxiFenetre,
        HauteurMaxiFenetre, IdConteneur;
    bool FichiersWord = false, CopieWord = false, PdfWord = false, MajPdf = false;
    std::string PluginExecute;
    bool FichiersImage = false;
    static std::span<const cles::Cle<TParamFichiersEncapsules>> Cles();
    static std::span<const cles::Cle<TParamFichiersEncapsules>> ClesTailleVignette();
    static std::span<const cles::Cle<TParamFichiersEncapsules>> ClesAffichage();
};

// "XML": the template, the file generated and the template's preview (kept as it
// stands when empty).
struct TParamXml {
    std::string FichierXmlTemplate, FichierXmlGenere, FichierXmlTemplateApercu;
    static std::span<const cles::Cle<TParamXml>> Cles();
};

// "Map_Geocodage": the table, the address, the fixed filter and the silent flag; the task's query
// block goes between the filter and the flag, after the first `AvantRequete` keys.
struct TParamGeocodage {
    std::string MAPTableBDD, MAPAdresseAConvertir, MAPFiltreFixeBDD;
    bool MAPGeocodageSilencieux = false;
    static constexpr std::size_t AvantRequete = 3;
    static std::span<const cles::Cle<TParamGeocodage>> Cles();
};

// "DuplicationFiche": the form, the jump to the copy (on when the key is missing) and the copies'
// count formula.
struct TParamDuplicationFiche {
    std::string NomCleTraitementFiche;
    bool AllerAFicheDupliquee = true;
    std::string NbCopiesDupliquees;
    static std::span<const cles::Cle<TParamDuplicationFiche>> Cles();
};

// "DocumentWord": the template, in a folder or stored in a table, the merged document in a folder,
// and the merged document's options when it opens; the kind's arrangement says which group is
// written (the merge into a stored file stays in the editor).
struct TParamWord {
    std::string RepertoireBaseModele, ModeleWord;
    std::string TableEncapsuleModele, FichierEncapsuleModele, CleRechercheModele;
    std::string RepertoireBaseFinal, FinalWord;
    bool CopieVantorDrive = false, PdfVantorDrive = false, NePasConserver = false, DesactiverEnregistrer = false;
    static std::span<const cles::Cle<TParamWord>> ClesModeleRepertoire();
    static std::span<const cles::Cle<TParamWord>> ClesModeleStocke();
    static std::span<const cles::Cle<TParamWord>> ClesFinalRepertoire();
    static std::span<const cles::Cle<TParamWord>> ClesOptions();
};

// The keys of a kind's table, in order (the kind table's `Parametres`).
template <class S>
std::vector<std::string_view> ClesParametres()
{
    return cles::Noms(S::Cles());
}
