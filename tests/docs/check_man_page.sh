#!/usr/bin/env bash
# Usage: check_man_page.sh PROGRAM MAN_PAGE
# Fails when groff warns about the page, or when a subcommand that PROGRAM's
# --help lists, or a long option of one, is missing from the page.
set -uo pipefail
program="$1"
page="$2"
name="$(basename "$program")"
faults=0
fault() { echo "$page: $*" >&2; faults=$((faults + 1)); }

warnings="$(groff -ww -man -Tutf8 -z "$page" 2>&1)" || fault "groff failed"
[ -z "$warnings" ] || fault "groff warns:"$'\n'"$warnings"

# The page's text with roff's escapes taken out: \- is a dash, \fB..\fR and
# \e go, so that "\-\-freq" reads "--freq".
text="$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\e/\\/g' -e 's/\\(..//g' "$page")"

# Subcommands: the first word of each line under "Subcommands:" up to a blank line.
subcommands="$("$program" --help | awk '/^Subcommands:/ {on = 1; next} on && /^$/ {exit} on && /^  [a-z]/ {print $1}')"
[ -n "$subcommands" ] || fault "$name --help lists no subcommands"
for sub in $subcommands; do
    grep -Eq "(^|[^a-z])$name $sub([^a-z0-9-]|\$)" <<<"$text" || fault "no \"$name $sub\""
    options="$("$program" "$sub" --help | grep -Eo -- '--[a-z0-9][a-z0-9-]*' | sort -u)"
    for option in $options; do
        [ "$option" = "--help" ] && continue
        grep -Fq -- "$option" <<<"$text" || fault "$name $sub: option $option not described"
    done
done
# The program's own options.
for option in $("$program" --help | sed '/^Subcommands:/,$d' | grep -Eo -- '--[a-z0-9][a-z0-9-]*' | sort -u); do
    [ "$option" = "--help" ] && continue
    grep -Fq -- "$option" <<<"$text" || fault "$name: option $option not described"
done
[ "$faults" -eq 0 ] || { echo "$page: $faults fault(s)" >&2; exit 1; }
echo "$page: clean, every subcommand and option described"
