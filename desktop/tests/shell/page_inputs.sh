#!/usr/bin/env bash
# The form's inputs other than plain numbers, edited as an engineer does under a virtual X
# server and read back by OCR: a matrix and a list of members (the truss), lists of a new
# length (point loads on a simply supported beam) and a choice (a column's end condition).
# usage: page_inputs.sh <morkat binary>   (SHOTS=<folder> keeps the screenshots)
set -uo pipefail
source "$(dirname "$0")/page_driver.sh" "$1"

# The truss: a wider triangle (nodes 0 0; 6 0; 3 3) under the same 10 kN at its apex puts
# its members at 45 degrees: 5 kN of tension in the tie, 7.07107 kN of compression in each
# rafter; listing the members in another order lists the forces in that order.
start_app --theme light --open mechanical_engineering/truss_member_forces
expect_screen truss "Member forces of a plane truss"
scroll_to truss-example "forces.{1,3}kN = \\[3\\.33333, -6\\.00925, -6\\.00925\\]"
page_top
type_below truss-nodes "^coordinates," "0 0; 6 0; 3 3"
type_below truss-members "^pairs$" "3-1, 1-2, 2-3"
press Return
scroll_to truss-computed "max.{1,3}compression.{1,3}kN = 7\\.07107"
expect_screen truss-computed "forces.{1,3}kN = \\[-7\\.07107, 5, -7\\.07107\\]" "pin.{1,3}Ry.{1,3}kN = 5" "max.{1,3}compression.{1,3}kN = 7\\.07107"
# A row of the matrix with a missing number is the engine's to refuse.
page_top
type_below truss-bad-loads "^positive\\)$" "3 0"
press Return
scroll_to truss-bad-loads "An input cannot be used"
alive
stop_app

# Lists of a new length: three loads at 2, 5 and 7 m on the 8 m span.
start_app --theme light --open mechanical_engineering/simply_supported_beam_point_loads
expect_screen point-loads "Simply supported beam with several point loads"
scroll_to point-loads-example "RA = 15"
page_top
type_below point-loads-x "^positions$" "2, 5, 7"
type_below point-loads-P "^downward" "10, 20, 30"
press Return
scroll_to point-loads-computed "RB = 41\\.25"
expect_screen point-loads-computed "RA = 18\\.75" "RB = 41\\.25"
stop_app

# A choice: the Euler column fixed at both ends carries four times the pinned load.
start_app --theme light --open mechanical_engineering/euler_buckling
expect_screen euler "Euler buckling load of a column" "pinned-pinned"
scroll_to euler-example "P.cr.kN = 986\\.96"
page_top
choose_below euler-ends "^conditions:$" "^fixed-fixed$"
# The combo's text ends its line (OCR may join it to the field beside it); the label's list
# of end conditions goes on past "fixed-fixed".
expect_screen euler-chosen "fixed-fixed( \\S{1,3})? *$"
# A combo box never computes; Enter with no box in use does.
press Return
scroll_to euler-computed "P.cr.kN = 3947\\.84"
expect_screen euler-computed "P.cr.kN = 3947\\.84" "P.{1,2}cr = 3\\.94784e\\+06"
echo "PASS: a matrix, a list of members, lists of a new length and a choice edited and computed"
