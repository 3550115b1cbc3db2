#!/usr/bin/env bash
# Checks the include rules of orvanta/: a folder includes only its own layer and those below it
# (wiring -> shell, tools -> voice -> commands -> settings), and main.cpp includes no toolkit,
# engine or operating-system header, only the neutral factories.
set -u
cd "$1/orvanta"
rank() {
  case $1 in
  settings) echo 0 ;; commands) echo 1 ;; voice) echo 2 ;; shell | tools) echo 3 ;; *) echo 4 ;;
  esac
}
failed=0
for folder in settings commands voice shell tools; do
  [[ -d $folder ]] || continue
  while IFS=: read -r file included; do
    target=${included#orvanta/}
    target_folder=${target%%/*}
    [[ $target == */* ]] || target_folder=wiring # a header beside main.cpp
    if (($(rank "$target_folder") > $(rank "$folder"))); then
      echo "$file includes $included, a layer above it"
      failed=1
    fi
  done < <(grep -rHo '#include "orvanta/[^"]*"' "$folder" | sed 's/#include "\(.*\)"/\1/')
done
if grep -nE '#include ["<](wx|ui/wx|platform/linux|speech/(synthesis|recognition|audio)|pocketsphinx|espeak|X11|gtk|unistd|sys/)' main.cpp; then
  echo "main.cpp includes a back end's header"
  failed=1
fi
exit $failed
