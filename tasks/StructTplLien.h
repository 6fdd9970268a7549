#pragma once
// Tasks of the current QRB: each is a tpl_lien block (NomCle, Type, the kind's parameters) in the
// document's first top-level tpl_classeur_liens block. The record the lists build, and the block
// helpers every task editor uses. All of them work on StructureQRBCourante and do nothing (null,
// false, empty) while no document is open; keys are compared exactly, byte for byte.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;

// One task as the lists see it.
struct TStructTplLien {
    // The kind is looked up from the stored word (code 0 and no label for a word outside the table).
    TStructTplLien(std::string cle, std::string_view motType, TtplBlocQRB* bloc);

    std::string NomCle;
    std::uint16_t CodeType = 0;
    TtplBlocQRB* Bloc = nullptr;   // not owned; valid while the document is unchanged
    std::string LibelleType;
};

using TListeStructLiens = std::vector<std::unique_ptr<TStructTplLien>>;

// The block of a key: the first tpl_lien child of the container whose NomCle equals the key. With
// `cree`, a missing container is inserted as the document's second top-level item and a missing
// block appended to it, empty. Null when absent and not created.
TtplBlocQRB* TrouveOuCreeLien(std::string_view cle, bool cree);
// Asks "Confirmer la suppression du lien <key>" and on Yes removes the task's block. False, without
// a question, when the key names no task; false on No.
bool SupprimeLien(std::string_view cle);
// A changed key (the old one not empty) whose old task exists asks whether to keep the old task
// too; on No the old block is removed. Nothing is created for an old key that names no task.
void ConfirmeRenommageLien(std::string_view nouvelle, std::string_view ancienne);
// False, after telling so, when `cle` names another existing task than the one opened under
// `ancienne` (an editor must not write over it).
bool CleLienDisponible(std::string_view cle, std::string_view ancienne);
// Steps of an editor's OK once its own checks passed: the key checked to be free, the rename
// question, the key handed to the receiver, the block found or created and NomCle and Type
// written (Type first when `typeDabord`). Null, nothing written, when the key is refused or no
// document is open.
TtplBlocQRB* EcritEnteteLien(std::string_view cle, std::string_view ancienne, std::string* recepteur,
                             std::string_view motType, bool typeDabord = false);
// The block of the task when it can ask a question at run time (a record save asking to confirm,
// every deletion, a confirmation or custom message); null otherwise.
TtplBlocQRB* DonneBlocLienAvecConfirmation(const TStructTplLien& lien);
// The list emptied, then one record per tpl_lien block of the container, in document order.
void ChargeListeLiens(TListeStructLiens& liste);
// The first record of the key; null when none.
TStructTplLien* TrouveStructLien(std::string_view cle, const TListeStructLiens& liste);
void VideListeLiens(TListeStructLiens& liste);
// Removes every direct parameter of the block named `racine` followed by a number, so that a
// numbered series is written anew without a stale entry.
void SupprimeSerie(TtplBlocQRB& bloc, std::string_view racine);
// Marks the open QRB modified (the dossier manager's flag).
void MarqueQRBModifie();
