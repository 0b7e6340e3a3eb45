#!/usr/bin/env bash
# Fails when a file of src/ includes a header of an area above its own. The order is the library
# stack of docs/ARCHITECTURE.md; the exceptions below are the reach-ins that exist today, one line
# each (including file, included header, why), so that later work removes lines and adds none.
#
#   tools/check_layers.sh [source folder [exceptions file]]
#
# The arguments are for the script's own test; without them it checks src/ against the list below.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$root/src}"

# Lowest first. A file belongs to the longest folder of this list that holds it.
areas=(platform app document layouts catalogue platform/ui ui library wizard dialogs imaging
       canvas preview editor/pages editor/interaction editor program)

read -r -d '' default_exceptions <<'LIST' || true
# including file                       included header                         why it reaches up
LIST

if [[ $# -ge 2 ]]; then exceptions="$(cat "$2")"; else exceptions="$default_exceptions"; fi

rank_of() { # area rank of a path relative to the source folder, or -1
    local path="$1" best=-1 bestlen=0 i
    for i in "${!areas[@]}"; do
        local a="${areas[$i]}"
        if [[ "$path" == "$a/"* && ${#a} -gt $bestlen ]]; then best=$i; bestlen=${#a}; fi
    done
    echo "$best"
}

normalized() { # a path relative to the source folder, without "." and ".." steps
    local part out=()
    IFS=/ read -ra parts <<<"$1"
    for part in "${parts[@]}"; do
        case "$part" in
            ''|.) ;;
            ..) [[ ${#out[@]} -gt 0 ]] && unset 'out[-1]' ;;
            *) out+=("$part") ;;
        esac
    done
    (IFS=/; echo "${out[*]}")
}

declare -A allowed=() used=()
while read -r from to _; do
    [[ -z "$from" || "$from" == \#* ]] && continue
    allowed["$from $to"]=1
done <<<"$exceptions"

order="$(IFS='<'; echo "${areas[*]}" | sed 's/</ < /g')"
files=$(cd "$src" && find . \( -name '*.cpp' -o -name '*.h' \) | sed 's#^\./##' | sort)
echo "Layering: the #include lines of $(wc -l <<<"$files") files in ${src#$root/} against $order; ${#allowed[@]} exceptions listed in tools/check_layers.sh"

failed=0
while read -r file; do
    from_rank=$(rank_of "$file")
    if [[ $from_rank -lt 0 ]]; then
        echo "layering: $file lies in no area of the list in tools/check_layers.sh"; failed=1; continue
    fi
    dir="$(dirname "$file")"
    while IFS=: read -r line quote name; do
        # As the compiler finds it: a quoted name beside the including file first, then under src/
        # (the one include folder); a name in angle brackets under src/ only. Anything else is a
        # library's header.
        header=""
        if [[ "$quote" == '"' && -f "$src/$dir/$name" ]]; then header="$(normalized "$dir/$name")"
        elif [[ -f "$src/$name" ]]; then header="$(normalized "$name")"
        fi
        [[ -n "$header" ]] || continue
        to_rank=$(rank_of "$header")
        if [[ $to_rank -lt 0 ]]; then
            echo "layering: $file:$line includes $header, which lies in no area of the list"; failed=1; continue
        fi
        [[ $to_rank -le $from_rank ]] && continue
        if [[ -n "${allowed["$file $header"]:-}" ]]; then used["$file $header"]=1; continue; fi
        echo "layering: $file:$line: ${areas[$from_rank]} includes $header of the higher area ${areas[$to_rank]}"
        failed=1
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$src/$file" |
             sed -E 's/^([0-9]*):[^"<]*(["<])([^">]*)[">].*/\1:\2:\3/')
done <<<"$files"

for key in "${!allowed[@]}"; do
    if [[ -z "${used[$key]:-}" ]]; then
        echo "layering: the exception '$key' no longer occurs: remove its line from tools/check_layers.sh"
        failed=1
    fi
done

if [[ $failed -ne 0 ]]; then echo "Layering: FAILED"; exit 1; fi
echo "Layering: passed"
