#!/usr/bin/env bash
# Questions in words under a virtual X server, read back by OCR: a question read as one
# capability shows what was read and the other readings, and choosing another reading
# opens it with the question's values; the answer to a question that asks for one result of
# several leads with that result; a question the reader cannot place shows the closest
# capabilities as links, and clicking one opens and computes it.
# usage: page_questions.sh <morkat binary>   (SHOTS=<folder> keeps the screenshots)
set -uo pipefail
source "$(dirname "$0")/page_driver.sh" "$1"

# An answered question's answer is brought into view once it comes; the reading stands above
# it, at the page's top.
reading_at_top() {
  expect_screen "$1-answered" "^Answer"
  page_top
}

# Read as the Euler column, with the intermediate column among the other readings.
start_app --theme light --ask "Euler buckling: E = 200 GPa, I = 8e-6 m^4, L = 4 m"
expect_screen reading "Read as: Euler buckling load of a column with given end conditions" \
  "Your question: Euler buckling: E = 200 GPa" "Read from the question: E = 200 GPa, . = [8B]e-6 m.4, ?L ?= ?4 ?m\\." \
  "Or ?read as: .*Critical stress of an intermediate column"

# The other reading opens with the question's values; it offers the first reading back.
click_word reading-choose "^Critical$"
expect_screen other-reading "Read as: Critical stress of an intermediate column" "\\(your choice\\)" \
  "Or ?read as: .*Euler buckling load of a column"
expect_gone other-reading-own "Read from the question"
# The question's modulus fills the form in its own unit.
find_word other-reading-values "^GPa$" 1 "$form_intro"

# And back again.
click_word reading-back "^Euler$" 1 "^(Or)?read$"
expect_screen reading-again "Read as: Euler buckling load of a column with given end conditions" \
  "Read from the question: E = 200 GPa"
expect_gone reading-again-own "your choice"
stop_app

# A value the reader converted is said so in the reading, on an answered question too.
start_app --theme light --ask "cantilever 2 m long, E 200 GPa, I 8e-6 m^4, 5 kN load 0.5 m from the free end: tip deflection?"
reading_at_top converted
expect_screen converted "Read as: Cantilever with a point load" "a ?= ?1\\.5 ?m\\." \
  "Read a ?= ?L.*= ?1\\.5 ?m: the question measures from the free end, a from the fixed end"
# The form holds the question's values, and says so.
scroll_to converted-form "prefilled from your question"
stop_app

# The first row under "Answer" matches the pattern; scrolls on until it comes into view.
first_answer_row() {
  local name=$1 pattern=$2 text row=
  for _ in $(seq 12); do
    text=$(screen_text "$name")
    row=$(awk '/^Answer/ { if (getline > 0) print; exit }' <<<"$text")
    grep -Eq -- "$pattern" <<<"$row" && return 0
    [ -z "$row" ] && scroll_page 5 2
  done
  fail "$name: the answer does not open with '$pattern'; its first row reads '$row'"
}

# A question asking for one result of several: its answer leads with that result.
asked="Cantilever 2.5 m long with a 4 kN load at the free end, E = 200 GPa, I = 6e-6 m^4."
start_app --theme light --ask "$asked What is the moment at the fixed end?"
reading_at_top asked
expect_screen asked "Read as: Cantilever with a point load"
first_answer_row asked-answer "^M_ ?fixed ?= ?10000 ?N.m"
stop_app

# Not read: the closest capabilities as links, each with its model's name.
start_app --theme light --ask "colum bucklng"
expect_screen not-read "Not read" "Your question: colum buck" "No model reads this question" \
  "Closest capabilities:" "Euler buckling load of a column with given end conditions \\(Mechanical Engineering\\)" \
  "Eccentrically loaded column \\(secant formula\\) \\(Mechanical Engineering\\)"
click_word closest-choose "^Eccentrically$"
expect_screen closest-opened "Eccentrically loaded column \\(secant formula\\)" "Holds when"
expect_gone closest-gone "Not read"
scroll_to closest-computed "Computed in .* on this computer"
echo "PASS: a reading with its values, its converted value, its form said to hold them, other readings, another reading opened, the asked result leading its answer, closest links opened"
