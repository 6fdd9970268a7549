#pragma once
// Checked casts of a QRB item to its class, from its kind (`TGeneriqueQRB::Type`):
// CommeElement<TtplBlocQRB>(e) is the item as a block, null when it is none or e is null.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "qrb/StructQRB.h"

// The kind code of each item class.
template <class T>
struct TypeElementQRB;
template <>
struct TypeElementQRB<TCommentaireQRB> : std::integral_constant<std::uint16_t, QRB_COMMENTAIRE> {};
template <>
struct TypeElementQRB<TtplBlocQRB> : std::integral_constant<std::uint16_t, QRB_BLOC> {};
template <>
struct TypeElementQRB<TParametreType1QRB> : std::integral_constant<std::uint16_t, QRB_PARAMETRE> {};
template <>
struct TypeElementQRB<TParametreType2QRB> : std::integral_constant<std::uint16_t, QRB_ENTREE> {};
template <>
struct TypeElementQRB<TFormulaireQRB> : std::integral_constant<std::uint16_t, QRB_FORMULAIRE> {};
template <>
struct TypeElementQRB<TGroupeCreationQRB> : std::integral_constant<std::uint16_t, QRB_GROUPE> {};
template <>
struct TypeElementQRB<TConteneurFlottantQRB> : std::integral_constant<std::uint16_t, QRB_CONTENEUR_FLOTTANT> {};

// Whether the item (not null) is of the class T.
template <class T>
bool EstElement(const TGeneriqueQRB* e)
{
    return e && e->Type == TypeElementQRB<std::remove_const_t<T>>::value;
}

template <class T>
T* CommeElement(TGeneriqueQRB* e)
{
    return EstElement<T>(e) ? static_cast<T*>(e) : nullptr;
}
template <class T>
const T* CommeElement(const TGeneriqueQRB* e)
{
    return EstElement<T>(e) ? static_cast<const T*>(e) : nullptr;
}
template <class T>
T* CommeElement(const std::unique_ptr<TGeneriqueQRB>& e)
{
    return CommeElement<T>(e.get());
}
