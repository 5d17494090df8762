#!/usr/bin/env bash
# A new player's first minutes in the real window, with real mouse events: the story, the first lesson and level, the
# start of level 2, and a second launch that carries on with level 2. Run it under xvfb-run, with the build folder as
# its argument.
# It sees the game only through the analytics file, so it repeats each click until the click's event shows there.
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy

fail() {
    echo "$*" >&2
    cat "$work/log" >&2
    exit 1
}

declare -A place
while read -r name x y; do
    place[$name]="$x $y"
done < <("$build/zestora-drive" script "$(dirname "$0")/places.play")

launch() {
    "$build/zestora" --data-dir "$work/data" --size 1280x720 2>>"$work/log" &
    game=$!
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly"
    game=
}

count() { grep -cs "\"event\":\"$1\"" "$work/data/analytics.jsonl" || true; }

# click_until EVENT TIMES [NAME...]
click_until() {
    local deadline=$((SECONDS + 400)) name seen
    while seen=$(count "$1") && ((${seen:-0} < $2)); do
        ((SECONDS < deadline)) || fail "no $1 after clicking ${*:3}"
        kill -0 "$game" || fail "the game ended before $1"
        for name in "${@:3}"; do
            # shellcheck disable=SC2086
            xdotool mousemove ${place[$name]} click 1
            sleep 0.5
        done
        sleep 0.1
    done
    echo "$1 after $SECONDS s"
}

launch
click_until Story_Skipped 1 Skip
click_until MainMenu_Tutorial_Started 1 SelectCuisine
click_until Level1_Tutorial_start 1 NorthernDelight
click_until Level1_Tutorial_RawItemPick 1 CloseRecipe RawPlate1
click_until Level1_Tutorial_PickupFromTandoor 1 LeftCooker1
click_until Level1_Tutorial_Collect 1 Place1/Table
click_until End_Level 1 RawPlate1 LeftCooker1 Place1/Table Place2/Table Place3/Table
(($(count Completed_Level_1) > 0)) || fail "level 1 was not won"
click_until Level2_Tutorial_Start 1 Win/Next UIPreLevelSelection/Play CloseRecipe
quit

launch
started=$SECONDS
click_until ProgressBar_Screen 2
# The second launch goes straight home and on into level 2, where the player left off.
click_until Level2_Tutorial_Start 2 SelectCuisine NorthernDelight UIPreLevelSelection/Play CloseRecipe
echo "level 2 started again $((SECONDS - started)) s after the second launch"
quit
(($(count Story_Start) == 1)) || fail "the story played again"
! grep -q "^Failure in" "$work/log" || fail "the game counted a failure"
printf 'wait 1\nexpect cuisine1MaxCompletedLevel 1\n' | "$build/zestora-drive" --data-dir "$work/data" script -
