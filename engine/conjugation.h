// The present indicative of one verb for one person.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "irregulars.h"
#include "tables.h"
#include "verbrules.h"
#include "verbs.h"

// The form that the learner types: subject pronoun, verb form, reflexive pronoun, separable
// prefix. `number` "singulier" means singular, anything else plural; `person` is 1 to 3 (other
// values are taken as the nearest of them); `gender` ("m", "f", "n" or empty) chooses the pronoun
// of the third person singular. Irregular forms are looked up in `irregulars`.
std::string ConjugatePerson(const TVerb& verb, std::string_view number, int person,
                            std::string_view gender, const TIrregularForms& irregulars);

// The infinitive as shown: a prefixed verb joined into one word, "sech " before a pronominal one.
std::string FormatInfinitive(std::string_view verb, std::string_view usage);

// The six cells of the conjugation grid: singular persons 1-3, then plural persons 1-3, gender
// "m". An impersonal verb has only its third person singular, with gender "n"; the other five
// cells hold "------".
std::array<std::string, 6> ConjugationGrid(const TVerb& verb, const TIrregularForms& irregulars);

// The same six cells appended to `out`, each after `separator`, with no array of strings between:
// the conjugator's form, which pays in ConjugateProcess/10000. `gender` ("m", "f" or "n") chooses
// the pronoun of the third person singular of a personal verb.
void AppendConjugationGrid(std::string& out, const TVerb& verb, const TIrregularForms& irregulars,
                           char separator, std::string_view gender = Masculine);

// The form of an irregular verb for the person `n` (1 singular, 2 plural), `person` (1 to 3), as
// `irregulars` holds it in the verb's IrregularSection, without the prefix; empty where the file
// lacks it.
std::string IrregularForm(const TVerb& verb, int n, int person, const TIrregularForms& irregulars);
