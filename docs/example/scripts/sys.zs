// The story: a background, a line with a speaker and a voice, a choice,
// and back to the title.
var answer = 120
sys picture 0, "garden"
sys effect 0, 0
wait 0
sys voice "mi0001", 0
msg "ミナ\x0D\nようこそ。ここは例のゲームの庭です。"
sys 0x3333001B -1
choice {
  lead "どうしますか？"
  "散歩する" { answer = 1 }
  "帰る" { answer = 2 }
}
if answer == 1: msg "ミナ\x0D\nいい天気ですね。"
msg "おしまい。"
storyend
