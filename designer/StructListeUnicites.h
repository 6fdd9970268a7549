#pragma once
// Record-uniqueness controls of a screen or of a task, kept in a tpl_config block as five
// numbered keys per control ("ControleUnicite%d" and its companions), numbered from 1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStructureQRB;
class TtplBlocQRB;

// One control.
class TStructUneUnicite {
public:
    std::int32_t TypeUnicite = 1;    // 1 error (record refused), 2 warning
    std::int32_t TypeControle = 0;   // 0 filter, 1 complete query
    std::string ConditionApplicationUnicite;
    std::string ControleUnicite;
    std::string MessageUnicite;
};

class TStructListeUnicites {
public:
    // Destroys every control.
    void Vide() { Controles.clear(); }
    // Appends the controls stored in `bloc`, else in the first tpl_config among the direct
    // children of `proprietaire`; nothing without either. The list is not emptied first.
    // Reading stops at the first absent or empty "ControleUnicite%d"; a type that is empty or
    // not a whole number reads as the default (1 error, 0 standard).
    void Charge(const TtplBlocQRB* proprietaire, const TtplBlocQRB* bloc = nullptr);
    // Replaces the stored controls of `bloc`, else of the first tpl_config of `proprietaire`
    // (created in `document` as its last child when missing), by those of the list.
    void Sauve(TStructureQRB* document, TtplBlocQRB* proprietaire, TtplBlocQRB* bloc = nullptr);

    std::vector<std::unique_ptr<TStructUneUnicite>> Controles;
};
